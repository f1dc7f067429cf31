<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>MakerWindow</name>
    <message>
        <location filename="../tools/maker_window/maker_texts.h" line="+14"/>
        <source>Tessarino Puzzle Maker</source>
        <translation>Εργαστήρι παζλ Tessarino</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Choose a picture</source>
        <translation>1. Επιλέξτε μια εικόνα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open picture...</source>
        <translation>Άνοιγμα εικόνας...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>or drop one on this window</source>
        <translation>ή σύρετε μία σε αυτό το παράθυρο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop a photo here, or push &quot;Open picture...&quot; to choose one.</source>
        <translation>Σύρετε μια φωτογραφία εδώ ή πατήστε «Άνοιγμα εικόνας...» για να επιλέξετε μία.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>2. Choose the pieces</source>
        <translation>2. Επιλέξτε τα κομμάτια</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rows:</source>
        <translation>Σειρές:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns:</source>
        <translation>Στήλες:</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 pieces: %2 rows of %3</source>
        <extracomment>Under the rows and columns: &quot;12 pieces: 3 rows of 4&quot;. Say the count of pieces with %n (it stands for %1) in your plural forms, and the rows (%2) and pieces per row (%3) so that they read right for any number, 1 too.</extracomment>
        <translation>
            <numerusform>%n κομμάτι: %2 × %3</numerusform>
            <numerusform>%n κομμάτια: %2 × %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 piece: the whole picture</source>
        <translation>1 κομμάτι: όλη η εικόνα</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The shaded parts at the edges are left out.</source>
        <translation>Τα σκιασμένα μέρη στις άκρες μένουν έξω.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Give it a name</source>
        <translation>3. Δώστε του ένα όνομα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder: %1</source>
        <translation>Φάκελος: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a name with a letter or digit in it.</source>
        <translation>Γράψτε ένα όνομα με τουλάχιστον ένα γράμμα ή ψηφίο.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make puzzle</source>
        <translation>Δημιουργία παζλ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play it now</source>
        <translation>Παίξτε το τώρα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Making the puzzle...</source>
        <translation>Δημιουργία του παζλ...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is ready in your puzzles folder.</source>
        <translation>Το «%1» είναι έτοιμο στον φάκελο με τα παζλ σας.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a picture</source>
        <translation>Επιλέξτε μια εικόνα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (%1)</source>
        <translation>Εικόνες (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; cannot be found. It may have been moved or deleted.</source>
        <translation>Το «%1» δεν βρέθηκε. Ίσως μετακινήθηκε ή διαγράφηκε.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is a folder. Please choose one of the pictures inside it.</source>
        <translation>Το «%1» είναι φάκελος. Επιλέξτε μία από τις εικόνες που περιέχει.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is not a picture.

Please choose a photo or another picture, such as a JPEG or PNG file.</source>
        <translation>Το «%1» δεν είναι εικόνα.

Επιλέξτε μια φωτογραφία ή άλλη εικόνα, για παράδειγμα ένα αρχείο JPEG ή PNG.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is a picture, but it is damaged and cannot be read.

Please choose another picture.</source>
        <translation>Το «%1» είναι εικόνα, αλλά είναι κατεστραμμένο και δεν μπορεί να διαβαστεί.

Επιλέξτε μια άλλη εικόνα.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is too large to be made into a puzzle.

Please choose a smaller picture.</source>
        <translation>Το «%1» είναι πολύ μεγάλο για να γίνει παζλ.

Επιλέξτε μια μικρότερη εικόνα.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace puzzle?</source>
        <translation>Αντικατάσταση παζλ;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is already a puzzle called &quot;%1&quot; in your puzzles folder.

Do you want to replace it with the new one?</source>
        <translation>Υπάρχει ήδη ένα παζλ με το όνομα «%1» στον φάκελο με τα παζλ σας.

Θέλετε να το αντικαταστήσετε με το καινούργιο;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is already a folder called &quot;%1&quot; in your puzzles folder, and it is not a puzzle.

Please give the puzzle another name.</source>
        <translation>Υπάρχει ήδη ένας φάκελος με το όνομα «%1» στον φάκελο με τα παζλ σας, και δεν είναι παζλ.

Δώστε στο παζλ ένα άλλο όνομα.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is already a puzzle called &quot;%1&quot; in your puzzles folder. It comes with the game (or is kept in another folder), so it cannot be replaced.

Please give the puzzle another name.</source>
        <translation>Υπάρχει ήδη ένα παζλ με το όνομα «%1» στον φάκελο με τα παζλ σας. Συνοδεύει το παιχνίδι (ή φυλάγεται σε άλλο φάκελο), γι&apos; αυτό δεν μπορεί να αντικατασταθεί.

Δώστε στο παζλ ένα άλλο όνομα.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder &quot;%1&quot; in your puzzles folder holds other files besides a puzzle, so it is left as it is.

Please give the puzzle another name.</source>
        <translation>Ο φάκελος «%1» στον φάκελο με τα παζλ σας περιέχει κι άλλα αρχεία εκτός από ένα παζλ, γι&apos; αυτό μένει όπως είναι.

Δώστε στο παζλ ένα άλλο όνομα.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is not enough room on the disk for the puzzle.

Please make some room, for example by emptying the wastebasket, and push &quot;Make puzzle&quot; again.</source>
        <translation>Δεν υπάρχει αρκετός χώρος στον δίσκο για το παζλ.

Ελευθερώστε λίγο χώρο, για παράδειγμα αδειάζοντας τον κάδο απορριμμάτων, και πατήστε ξανά «Δημιουργία παζλ».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino Puzzle Maker cannot tell where your puzzles folder is: neither XDG_DATA_HOME nor HOME is set, so it makes no puzzle.

Please start it from the desktop&apos;s menu, or set HOME to your home folder.</source>
        <translation>Το Εργαστήρι παζλ Tessarino δεν μπορεί να βρει πού είναι ο φάκελος με τα παζλ σας: δεν έχει οριστεί ούτε το XDG_DATA_HOME ούτε το HOME, γι&apos; αυτό δεν δημιουργεί κανένα παζλ.

Ξεκινήστε το από το μενού της επιφάνειας εργασίας ή ορίστε το HOME στον προσωπικό σας φάκελο.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The puzzle could not be made.

%1</source>
        <translation>Το παζλ δεν μπόρεσε να δημιουργηθεί.

%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The game could not be started.

Start Tessarino from the menu and choose the puzzle with Puzzle &gt; New. It is in %1.</source>
        <translation>Το παιχνίδι δεν μπόρεσε να ξεκινήσει.

Ξεκινήστε το Tessarino από το μενού και επιλέξτε το παζλ με Παζλ &gt; Νέο. Βρίσκεται στο %1.</translation>
    </message>
    <message>
        <location filename="../tools/maker_window/maker_window.h" line="+38"/>
        <source>Easy</source>
        <extracomment>The levels are buttons a parent pushes to choose how many pieces: Easy is 2 x 3, Medium 4 x 4, Hard 6 x 10, Expert 8 x 15. Each button is about 70 pixels wide.</extracomment>
        <translation>Εύκολο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Μέτριο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard</source>
        <translation>Δύσκολο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expert</source>
        <translation>Ειδικός</translation>
    </message>
</context>
<context>
    <name>PuzzleMaker</name>
    <message>
        <location filename="../tools/mkpuzzle/puzzle_maker.cpp" line="+63"/>
        <source>the disk is full: there is no room for %1</source>
        <translation>ο δίσκος είναι γεμάτος: δεν υπάρχει χώρος για το %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot write the picture %1</source>
        <translation>δεν είναι δυνατή η εγγραφή της εικόνας %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>cannot write %1: %2</source>
        <translation>δεν είναι δυνατή η εγγραφή του %1: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the game cannot open the puzzle: %1</source>
        <translation>το παιχνίδι δεν μπορεί να ανοίξει το παζλ: %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>the game reads the puzzle differently from how it was written</source>
        <translation>το παιχνίδι διαβάζει το παζλ διαφορετικά από ό,τι γράφτηκε</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>will not replace %1: its puzzle.ini is not a puzzle description</source>
        <translation>το %1 δεν θα αντικατασταθεί: το puzzle.ini του δεν είναι περιγραφή παζλ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>will not replace %1: cannot read %2</source>
        <translation>το %1 δεν θα αντικατασταθεί: δεν είναι δυνατή η ανάγνωση του %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>will not replace %1: it is a link to a puzzle kept elsewhere, such as one that comes with the game</source>
        <translation>το %1 δεν θα αντικατασταθεί: είναι σύνδεσμος προς ένα παζλ που φυλάγεται αλλού, όπως ένα παζλ που συνοδεύει το παιχνίδι</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+10"/>
        <source>will not replace %1: it is not a puzzle folder</source>
        <translation>το %1 δεν θα αντικατασταθεί: δεν είναι φάκελος παζλ</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>will not replace %1: it holds %2, which is not part of the puzzle; move it away first</source>
        <translation>το %1 δεν θα αντικατασταθεί: περιέχει το %2, που δεν ανήκει στο παζλ· μετακινήστε το πρώτα αλλού</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot move %1 to %2</source>
        <translation>δεν είναι δυνατή η μετακίνηση του %1 στο %2</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>a puzzle has 1 to %1 rows, not %2</source>
        <translation>ένα παζλ έχει από 1 έως %1 σειρές, όχι %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a puzzle has 1 to %1 columns, not %2</source>
        <translation>ένα παζλ έχει από 1 έως %1 στήλες, όχι %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a puzzle has 1 to %1 pieces, not %2</source>
        <translation>ένα παζλ έχει από 1 έως %1 κομμάτια, όχι %2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 is a link to a puzzle kept elsewhere, such as one that comes with the game; choose another --name</source>
        <translation>το %1 είναι σύνδεσμος προς ένα παζλ που φυλάγεται αλλού, όπως ένα παζλ που συνοδεύει το παιχνίδι· επιλέξτε άλλο --name</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already exists; choose another --name or add --replace</source>
        <translation>το %1 υπάρχει ήδη· επιλέξτε άλλο --name ή προσθέστε --replace</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+10"/>
        <source>cannot make the folder %1</source>
        <translation>δεν είναι δυνατή η δημιουργία του φακέλου %1</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>cannot write into %1: %2</source>
        <translation>δεν είναι δυνατή η εγγραφή μέσα στο %1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>making %1 x %2 pieces of %3 x %4 pixels</source>
        <translation>δημιουργία %1 x %2 κομματιών των %3 x %4 pixel</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>cut row %1 of %2</source>
        <translation>κόπηκε η σειρά %1 από %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>checking that the game opens it</source>
        <translation>έλεγχος ότι το παιχνίδι το ανοίγει</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>will not replace %1: something was put into it meanwhile</source>
        <translation>το %1 δεν θα αντικατασταθεί: στο μεταξύ μπήκε κάτι μέσα του</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot move the new puzzle to %1; the old one is kept</source>
        <translation>δεν είναι δυνατή η μετακίνηση του νέου παζλ στο %1· το παλιό διατηρείται</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>kept files that appeared in the old puzzle folder in %1</source>
        <translation>τα αρχεία που εμφανίστηκαν στον παλιό φάκελο του παζλ φυλάχτηκαν στο %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>neither XDG_DATA_HOME nor HOME is set</source>
        <translation>δεν έχει οριστεί ούτε το XDG_DATA_HOME ούτε το HOME</translation>
    </message>
    <message>
        <location filename="../tools/mkpuzzle/source_picture.cpp" line="+30"/>
        <source>%1 is not a picture that can be read (%2); give a JPEG, PNG, HEIC, WebP, BMP or GIF file</source>
        <translation>το %1 δεν είναι εικόνα που μπορεί να διαβαστεί (%2)· δώστε ένα αρχείο JPEG, PNG, HEIC, WebP, BMP ή GIF</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is damaged or incomplete (%2); nothing was made from it</source>
        <translation>το %1 είναι κατεστραμμένο ή ημιτελές (%2)· δεν δημιουργήθηκε τίποτα από αυτό</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is not a regular file, not a picture file</source>
        <translation>το %1 δεν είναι κανονικό αρχείο ούτε αρχείο εικόνας</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is a folder, not a picture</source>
        <translation>το %1 είναι φάκελος, όχι εικόνα</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a named pipe, not a picture file</source>
        <translation>το %1 είναι επώνυμη σωλήνωση (named pipe), όχι αρχείο εικόνας</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a socket, not a picture file</source>
        <translation>το %1 είναι υποδοχή (socket), όχι αρχείο εικόνας</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a device, not a picture file</source>
        <translation>το %1 είναι συσκευή, όχι αρχείο εικόνας</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+17"/>
        <source>there is no file %1</source>
        <translation>δεν υπάρχει αρχείο %1</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+17"/>
        <location line="+356"/>
        <source>cannot read %1: %2</source>
        <translation>δεν είναι δυνατή η ανάγνωση του %1: %2</translation>
    </message>
    <message>
        <location line="-349"/>
        <source>cannot read %1</source>
        <translation>δεν είναι δυνατή η ανάγνωση του %1</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>%1 is too large to read: %2 x %3 pixels</source>
        <translation>το %1 είναι πολύ μεγάλο για να διαβαστεί: %2 x %3 pixel</translation>
    </message>
    <message>
        <location line="+60"/>
        <location line="+94"/>
        <source>%1 is too large to read</source>
        <translation>το %1 είναι πολύ μεγάλο για να διαβαστεί</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>no pixels</source>
        <translation>κανένα pixel</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>it ends before its picture does</source>
        <translation>τελειώνει πριν τελειώσει η εικόνα του</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is shorter than its header says</source>
        <translation>είναι μικρότερο απ&apos; ό,τι λέει η κεφαλίδα του</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>a HEIF kind this system cannot decode</source>
        <translation>ένα είδος HEIF που αυτό το σύστημα δεν μπορεί να αποκωδικοποιήσει</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <location filename="../src/toolkit/qt_texts.cpp" line="+56"/>
        <source>Folder</source>
        <translation>Φάκελος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive</source>
        <translation>Μονάδα δίσκου</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcut</source>
        <translation>Συντόμευση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <location line="-47"/>
        <source>Look in:</source>
        <translation>Αναζήτηση σε:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File &amp;name:</source>
        <translation>Ό&amp;νομα αρχείου:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Directory:</source>
        <translation>Φάκελος:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files of type:</source>
        <translation>Αρχεία τύπου:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open</source>
        <translation>Ά&amp;νοιγμα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>Απο&amp;θήκευση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Choose</source>
        <translation>&amp;Επιλογή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Directory</source>
        <translation>Εύρεση φακέλου</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>Εμπρός</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Directory</source>
        <translation>Γονικός φάκελος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create New Folder</source>
        <translation>Δημιουργία νέου φακέλου</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List View</source>
        <translation>Προβολή λίστας</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detail View</source>
        <translation>Προβολή λεπτομερειών</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go back</source>
        <translation>Μετάβαση πίσω</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go forward</source>
        <translation>Μετάβαση εμπρός</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to the parent directory</source>
        <translation>Μετάβαση στον γονικό φάκελο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a New Folder</source>
        <translation>Δημιουργία νέου φακέλου</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change to list view mode</source>
        <translation>Αλλαγή σε προβολή λίστας</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change to detail view mode</source>
        <translation>Αλλαγή σε προβολή λεπτομερειών</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidebar</source>
        <translation>Πλευρική στήλη</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List of places and bookmarks</source>
        <translation>Λίστα τοποθεσιών και σελιδοδεικτών</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files</source>
        <translation>Αρχεία</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recent Places</source>
        <translation>Πρόσφατες τοποθεσίες</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Folder</source>
        <translation>Νέος φάκελος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Folder</source>
        <translation>&amp;Νέος φάκελος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>&amp;Μετονομασία</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show &amp;hidden files</source>
        <translation>Εμφάνιση &amp;κρυφών αρχείων</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε το «%1»;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not delete directory.</source>
        <translation>Δεν ήταν δυνατή η διαγραφή του φακέλου.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Ο φάκελος δεν βρέθηκε.
Ελέγξτε ότι δόθηκε το σωστό όνομα φακέλου.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Το αρχείο δεν βρέθηκε.
Ελέγξτε ότι δόθηκε το σωστό όνομα αρχείου.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>Ημερομηνία τροποποίησης</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computer</source>
        <translation>Υπολογιστής</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <location line="+17"/>
        <source>&amp;Undo</source>
        <translation>&amp;Αναίρεση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>Ε&amp;πανάληψη</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>Απο&amp;κοπή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>Α&amp;ντιγραφή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>Επι&amp;κόλληση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <location line="-10"/>
        <source>Show Details...</source>
        <translation>Εμφάνιση λεπτομερειών...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Details...</source>
        <translation>Απόκρυψη λεπτομερειών...</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location line="-8"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Όχι</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>QSaveFile</name>
    <message>
        <location filename="../src/base/file_replace.cpp" line="+21"/>
        <source>Existing file %1 is not writable</source>
        <translation>Το υπάρχον αρχείο %1 δεν είναι εγγράψιμο</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filename refers to a directory</source>
        <translation>Το όνομα αρχείου αντιστοιχεί σε φάκελο</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <location filename="../src/toolkit/qt_texts.cpp" line="+12"/>
        <source>&amp;Copy</source>
        <translation>Α&amp;ντιγραφή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy &amp;Link Location</source>
        <translation>Αντιγραφή &amp;τοποθεσίας συνδέσμου</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../src/base/system_error.cpp" line="+10"/>
        <source>No such file or directory</source>
        <translation>Δεν υπάρχει τέτοιο αρχείο ή φάκελος</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Permission denied</source>
        <translation>Δεν επιτρέπεται η πρόσβαση</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No space left on device</source>
        <translation>Δεν υπάρχει ελεύθερος χώρος στη συσκευή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read-only file system</source>
        <translation>Σύστημα αρχείων μόνο για ανάγνωση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>Είναι φάκελος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>Δεν είναι φάκελος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>Πολύ μεγάλο όνομα αρχείου</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many levels of symbolic links</source>
        <translation>Πάρα πολλά επίπεδα συμβολικών συνδέσμων</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>Σφάλμα εισόδου/εξόδου</translation>
    </message>
</context>
<context>
    <name>Tessarino</name>
    <message>
        <location filename="../src/base/picture_batch.cpp" line="+103"/>
        <source>The picture %1 would bring this puzzle&apos;s pictures beyond %2 megapixels to decode, more than a puzzle may use</source>
        <translation>Με την εικόνα %1 οι εικόνες αυτού του παζλ θα ξεπερνούσαν τα %2 megapixel για αποκωδικοποίηση, περισσότερα από όσα επιτρέπεται να χρησιμοποιεί ένα παζλ</translation>
    </message>
    <message>
        <location filename="../src/base/picture_file.cpp" line="+36"/>
        <source>Picture file not found: %1</source>
        <translation>Δεν βρέθηκε το αρχείο εικόνας: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+111"/>
        <location line="+30"/>
        <source>Cannot read the picture %1 (%2)</source>
        <translation>Δεν είναι δυνατή η ανάγνωση της εικόνας %1 (%2)</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Unknown picture file extension &quot;%1&quot;: %2</source>
        <translation>Άγνωστη κατάληξη αρχείου εικόνας «%1»: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The picture %1 claims %2 x %3 pixels, more than a puzzle may use</source>
        <translation>Η εικόνα %1 δηλώνει %2 x %3 pixel, περισσότερα από όσα επιτρέπεται να χρησιμοποιεί ένα παζλ</translation>
    </message>
    <message>
        <location filename="../src/base/regular_file.h" line="+15"/>
        <source>Not a regular file</source>
        <translation>Δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <location filename="../src/files/ini_reader.cpp" line="+12"/>
        <source>Cannot read %1: the file is larger than 1 MB, more than any puzzle description needs</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του %1: το αρχείο είναι μεγαλύτερο από 1 MB, περισσότερο από όσο χρειάζεται οποιαδήποτε περιγραφή παζλ</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cannot read %1: %2</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open %1: %2</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του %1: %2</translation>
    </message>
    <message>
        <location filename="../src/files/int_text.cpp" line="+66"/>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>Το «%1» δεν είναι έγκυρος ακέραιος αριθμός</translation>
    </message>
    <message>
        <location filename="../src/files/piece_id.cpp" line="+29"/>
        <source>Invalid piece id &quot;%1&quot;: no picture can be loaded for it</source>
        <translation>Μη έγκυρο αναγνωριστικό κομματιού «%1»: δεν μπορεί να φορτωθεί καμία εικόνα γι&apos; αυτό</translation>
    </message>
    <message>
        <location filename="../src/files/puzzle_file.cpp" line="+19"/>
        <source>Invalid configuration file: </source>
        <translation>Σφάλμα στην περιγραφή του παζλ: </translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Puzzle incompatible with actual application version</source>
        <translation>Το παζλ δεν είναι συμβατό με αυτή την έκδοση του παιχνιδιού</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid puzzle directory</source>
        <translation>Μη έγκυρος φάκελος παζλ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Puzzle files not found</source>
        <translation>Δεν βρέθηκαν οι εικόνες του παζλ</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid number of puzzle piece rows</source>
        <translation>μη έγκυρος αριθμός σειρών κομματιών</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid number of puzzle piece columns</source>
        <translation>μη έγκυρος αριθμός στηλών κομματιών</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid puzzle height</source>
        <translation>μη έγκυρο ύψος παζλ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid puzzle width</source>
        <translation>μη έγκυρο πλάτος παζλ</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Default puzzle configuration file not found!</source>
        <translation>Δεν βρέθηκε η προεπιλεγμένη περιγραφή παζλ!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle configuration file not found!</source>
        <translation>Δεν βρέθηκε η περιγραφή του παζλ!</translation>
    </message>
    <message>
        <location filename="../src/files/puzzle_state.cpp" line="+19"/>
        <source>Cannot read the state file %1: %2</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αποθηκευμένου παιχνιδιού %1: %2</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>File not found</source>
        <translation>Το αρχείο δεν βρέθηκε</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+15"/>
        <location line="+6"/>
        <source>Access denied</source>
        <translation>Δεν επιτρέπεται η πρόσβαση</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Read past end of file</source>
        <translation>Ανάγνωση πέρα από το τέλος του αρχείου</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Path not found</source>
        <translation>Η διαδρομή δεν βρέθηκε</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Disk write error</source>
        <translation>Σφάλμα εγγραφής στον δίσκο</translation>
    </message>
    <message>
        <location filename="../src/game/texts.h" line="+22"/>
        <location line="+85"/>
        <source>Tessarino</source>
        <translation>Tessarino</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Puzzle: Easter (12 pieces).</source>
        <translation>Παζλ: Πάσχα (12 κομμάτια).</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Puzzle: %1 (%2 pieces).</source>
        <extracomment>The title above the board: the puzzle&apos;s name and its count of pieces. Say the count with %n in the language&apos;s plural forms (%n stands for %2).</extracomment>
        <translation>
            <numerusform>Παζλ: %1 (%n κομμάτι).</numerusform>
            <numerusform>Παζλ: %1 (%n κομμάτια).</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>Ξεκίνα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Δείξε</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Push the START button to begin...</source>
        <translation>Πάτα το κουμπί «Ξεκίνα» για να αρχίσεις...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click a puzzle piece to select it for moving (to unselect it, click it again). Then click at the position, where you think, it fits correctly (the piece, that was there, being placed at its old position). You may view the completed puzzle with the SHOW button and restore it as it is now, later.</source>
        <translation>Κάνε κλικ σε ένα κομμάτι για να το διαλέξεις (κάνε ξανά κλικ για να το αφήσεις). Μετά κάνε κλικ εκεί όπου νομίζεις ότι ταιριάζει: τα δύο κομμάτια αλλάζουν θέση. Με το «Δείξε» βλέπεις όλη την εικόνα, και με το «Συνέχεια» γυρίζεις στο παζλ σου.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Push RESTORE to restore the puzzle at where you left...</source>
        <translation>Πάτα «Συνέχεια» για να συνεχίσεις το παζλ από εκεί που το άφησες...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Puzzle</source>
        <extracomment>The first menu of the menu bar: starting, loading, saving a game and leaving.</extracomment>
        <translation>Παζλ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New ...</source>
        <translation>Νέο ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open ...</source>
        <translation>Άνοιγμα ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As ...</source>
        <translation>Αποθήκευση ως ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update</source>
        <extracomment>A menu of the menu bar whose one item shows where more puzzles come from (the help page&apos;s &quot;More puzzles&quot; part); it updates nothing. Say it as &quot;more&quot; or &quot;get more&quot; reads.</extracomment>
        <translation>Περισσότερα</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puzzle download</source>
        <extracomment>Opens the help page at its &quot;More puzzles&quot; part: how to make a puzzle from a photo and share it. The game itself downloads nothing.</extracomment>
        <translation>Λήψη παζλ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>State files override</source>
        <extracomment>A submenu of Options: what Save As does when the chosen file (a saved game, a &quot;state file&quot;) already exists. Its three items say it: ask, replace, never replace.</extracomment>
        <translation>Αντικατάσταση αποθηκευμένων παιχνιδιών</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask before overriding a file</source>
        <translation>Ερώτηση πριν από την αντικατάσταση αρχείου</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Override files without asking</source>
        <translation>Αντικατάσταση αρχείων χωρίς ερώτηση</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never override state files</source>
        <translation>Καμία αντικατάσταση αποθηκευμένων παιχνιδιών</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>State files deletion</source>
        <extracomment>A submenu of Options: what happens to a saved game&apos;s file once Open has put the game back on the board: ask, delete it, never delete it.</extracomment>
        <translation>Διαγραφή αποθηκευμένων παιχνιδιών</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask before deleting a file</source>
        <translation>Ερώτηση πριν από τη διαγραφή αρχείου</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatically delete files</source>
        <translation>Αυτόματη διαγραφή αρχείων</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Never delete state files</source>
        <translation>Καμία διαγραφή αποθηκευμένων παιχνιδιών</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ask for state saving on exit</source>
        <extracomment>A check item of Options: Exit (and the close box) offers to save an unfinished game.</extracomment>
        <translation>Ερώτηση για αποθήκευση κατά την έξοδο</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound</source>
        <translation>Ήχοι</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+100"/>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>About</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select puzzle directory</source>
        <translation>Διάλεξε φάκελο παζλ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save current puuzle state as</source>
        <extracomment>A &quot;state file&quot; is a saved game (a .tqs file): the board as it stood, to go on with later.</extracomment>
        <translation>Αποθήκευση του παζλ όπως είναι τώρα ως</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tessarino state file (.tqs)|*.tqs</source>
        <translation>Αποθηκευμένο παιχνίδι Tessarino (.tqs)|*.tqs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load puzzle state from file</source>
        <translation>Άνοιγμα αποθηκευμένου παιχνιδιού</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tessarino state file|*.tqs|All files|*.*</source>
        <translation>Αποθηκευμένο παιχνίδι Tessarino|*.tqs|Όλα τα αρχεία|*.*</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play again</source>
        <translation>Παίξε ξανά</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another puzzle</source>
        <translation>Άλλο παζλ</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 pieces</source>
        <extracomment>Below a puzzle&apos;s name in the chooser: its count of pieces (%n stands for %1).</extracomment>
        <translation>
            <numerusform>%n κομμάτι</numerusform>
            <numerusform>%n κομμάτια</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 piece</source>
        <translation>1 κομμάτι</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Program error</source>
        <translation>Σφάλμα προγράμματος</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle &quot;%1&quot; successfully completed!</source>
        <translation>Μπράβο! Τελείωσες το παζλ «%1»!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle state file no more needed. Do you want to delete it?</source>
        <translation>Το αποθηκευμένο παιχνίδι δεν χρειάζεται πια. Θέλεις να το διαγράψεις;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder of this puzzle has a path longer than 255 bytes, so its state cannot be saved. Please move the puzzle folder to a shorter path.</source>
        <translation>Ο φάκελος αυτού του παζλ έχει διαδρομή μεγαλύτερη από 255 byte, γι&apos; αυτό το παιχνίδι δεν μπορεί να αποθηκευτεί. Μετακινήστε τον φάκελο του παζλ σε μια πιο σύντομη διαδρομή.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File already exists. Do you want to override it?</source>
        <translation>Αυτό το αρχείο υπάρχει ήδη. Θέλεις να το αντικαταστήσεις;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File already exists. Please, choose another filename!</source>
        <translation>Αυτό το αρχείο υπάρχει ήδη. Διάλεξε ένα άλλο όνομα!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzle state not saved. Do you want to save it before exiting?</source>
        <translation>Το παιχνίδι σου δεν έχει αποθηκευτεί. Θέλεις να το αποθηκεύσεις πριν βγεις;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A new puzzle has come from the Puzzle Maker. This game is not saved. Do you want to save it first?</source>
        <translation>Ένα καινούργιο παζλ ήρθε από το Εργαστήρι παζλ. Αυτό το παιχνίδι δεν έχει αποθηκευτεί. Θέλεις να το αποθηκεύσεις πρώτα;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About &quot;Tessarino&quot;</source>
        <translation>Σχετικά με το «Tessarino»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classic puzzle game for kids.<byte value="xd"/>
<byte value="xd"/>
Version %1, made with love by the Tessarino developers, 2025-2026</source>
        <translation>Κλασικό παιχνίδι παζλ για παιδιά.<byte value="xd"/>
<byte value="xd"/>
Έκδοση %1, φτιαγμένη με αγάπη από τους δημιουργούς του Tessarino, 2025-2026</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Free software under the licence GPL-3.0-or-later. To learn more, choose %1.</source>
        <translation>Ελεύθερο λογισμικό με την άδεια GPL-3.0-or-later. Για να μάθεις περισσότερα, διάλεξε %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The help page cannot be shown: no program could open it, and the file %1 cannot be read.</source>
        <translation>Η σελίδα βοήθειας δεν μπορεί να εμφανιστεί: κανένα πρόγραμμα δεν μπόρεσε να την ανοίξει και το αρχείο %1 δεν μπορεί να διαβαστεί.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No web browser could open the page %1. Please open this address in a web browser yourself.</source>
        <translation>Κανένα πρόγραμμα περιήγησης δεν μπόρεσε να ανοίξει τη σελίδα %1. Ανοίξτε μόνοι σας αυτή τη διεύθυνση σε ένα πρόγραμμα περιήγησης.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write the settings file %1: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου ρυθμίσεων %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read the settings file %1: %2</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου ρυθμίσεων %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write the sound setting file %1: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου ρύθμισης ήχου %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino cannot start: it cannot tell where your home folder is, because neither XDG_DATA_HOME nor HOME is set.

Please start it from the desktop&apos;s menu, or set HOME to your home folder.</source>
        <translation>Το Tessarino δεν μπορεί να ξεκινήσει: δεν μπορεί να βρει πού είναι ο προσωπικός σας φάκελος, επειδή δεν έχει οριστεί ούτε το XDG_DATA_HOME ούτε το HOME.

Ξεκινήστε το από το μενού της επιφάνειας εργασίας ή ορίστε το HOME στον προσωπικό σας φάκελο.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tessarino cannot start: it cannot make the folder %1 ready, where it keeps your puzzles, settings and help page.

Please check that nothing else of that name is in the way (a file, or a link that leads nowhere), that you may write there, and that the disk is not full. Then start Tessarino again.</source>
        <translation>Το Tessarino δεν μπορεί να ξεκινήσει: δεν μπορεί να ετοιμάσει τον φάκελο %1, όπου φυλάει τα παζλ, τις ρυθμίσεις και τη σελίδα βοήθειας.

Ελέγξτε ότι δεν βρίσκεται στη θέση του κάτι άλλο με το ίδιο όνομα (ένα αρχείο ή ένας σύνδεσμος που δεν οδηγεί πουθενά), ότι μπορείτε να γράψετε εκεί και ότι ο δίσκος δεν είναι γεμάτος. Μετά ξεκινήστε ξανά το Tessarino.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tessarino cannot start: it cannot make the link %1 to its own files.

Please check that you may write in that folder and that the disk is not full. Then start Tessarino again.</source>
        <translation>Το Tessarino δεν μπορεί να ξεκινήσει: δεν μπορεί να δημιουργήσει τον σύνδεσμο %1 προς τα δικά του αρχεία.

Ελέγξτε ότι μπορείτε να γράψετε σε αυτόν τον φάκελο και ότι ο δίσκος δεν είναι γεμάτος. Μετά ξεκινήστε ξανά το Tessarino.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino cannot start: its own files are missing from %1.

Please install Tessarino again.</source>
        <translation>Το Tessarino δεν μπορεί να ξεκινήσει: τα δικά του αρχεία λείπουν από το %1.

Εγκαταστήστε ξανά το Tessarino.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino cannot start: its folder cannot be made ready.

Please start it from a terminal with the command tessarino to read why.</source>
        <translation>Το Tessarino δεν μπορεί να ξεκινήσει: ο φάκελός του δεν μπορεί να ετοιμαστεί.

Ξεκινήστε το από ένα τερματικό με την εντολή tessarino για να δείτε τον λόγο.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Piece, row %1, column %2</source>
        <translation>Κομμάτι, σειρά %1, στήλη %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Piece, row %1, column %2, picked up</source>
        <translation>Κομμάτι, σειρά %1, στήλη %2, σηκωμένο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished picture</source>
        <translation>Τελειωμένη εικόνα</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Marker of the picked-up piece</source>
        <translation>Σημάδι του σηκωμένου κομματιού</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard cursor</source>
        <translation>Δρομέας πληκτρολογίου</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start scrambles the pieces, Show shows the finished picture, Restore brings the game back</source>
        <translation>Το «Ξεκίνα» ανακατεύει τα κομμάτια, το «Δείξε» δείχνει την τελειωμένη εικόνα, το «Συνέχεια» φέρνει πίσω το παιχνίδι</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Arrow keys move the keyboard cursor over the pieces, Enter picks up or puts down the piece under it, Escape puts a picked-up piece down</source>
        <translation>Τα βελάκια μετακινούν τον δρομέα πάνω στα κομμάτια, το Enter σηκώνει ή αφήνει κάτω το κομμάτι που δείχνει, το Esc αφήνει κάτω ένα σηκωμένο κομμάτι</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The same puzzle once more, ready to start</source>
        <translation>Το ίδιο παζλ άλλη μια φορά, έτοιμο να ξεκινήσεις</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose another puzzle by its picture</source>
        <translation>Διάλεξε ένα άλλο παζλ από την εικόνα του</translation>
    </message>
    <message>
        <location filename="../src/toolkit/dialog_file_types.cpp" line="+10"/>
        <source>Saved game</source>
        <extracomment>The Type column of the Open and Save As dialogs, for a saved game&apos;s file.</extracomment>
        <translation>Αποθηκευμένο παιχνίδι</translation>
    </message>
    <message>
        <location filename="../src/toolkit/error_guard.h" line="+22"/>
        <source>Unexpected error</source>
        <translation>Απροσδόκητο σφάλμα</translation>
    </message>
    <message>
        <location filename="../src/toolkit/page_window.h" line="+21"/>
        <source>The help page %1 is too large to be shown: it holds %2 MB, and a help page needs less than %3 MB.

Please put the help page that came with Tessarino back in its place.</source>
        <translation>Η σελίδα βοήθειας %1 είναι πολύ μεγάλη για να εμφανιστεί: έχει μέγεθος %2 MB, ενώ μια σελίδα βοήθειας χρειάζεται λιγότερα από %3 MB.

Βάλτε πίσω στη θέση της τη σελίδα βοήθειας που ήρθε με το Tessarino.</translation>
    </message>
    <message>
        <location filename="../src/toolkit/puzzle_chooser.cpp" line="+23"/>
        <source>Up one folder</source>
        <translation>Έναν φάκελο πάνω</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzles</source>
        <translation>Παζλ</translation>
    </message>
</context>
<context>
    <name>tessarino-mkpuzzle</name>
    <message>
        <location filename="../tools/mkpuzzle/main.cpp" line="+33"/>
        <source>
The picture is scaled and, where its shape differs from the board&apos;s, cut
evenly at both sides so that the board is as large as fits the game&apos;s
1200 x 600 area. Without --rows, --cols or --pieces you get about %1 pieces;
with only one of --rows and --cols the other is chosen so that the pieces
come out nearly square.

The puzzle folder is OUTPUT/NAME. A name such as &quot;P016 - Merry Xmas&quot; keeps
the number in the folder name and the game shows &quot;Merry Xmas&quot;; characters
that cannot stand in a folder name (&quot;/&quot;, &quot;\&quot;, &quot;:&quot;, control characters,
leading dots) are left out, so the folder always lies inside OUTPUT.
Without --output the folder goes to %2,
the puzzles folder of the installed game; choose it there with Puzzle &gt; New.

Example:
  tessarino-mkpuzzle --rows 3 --cols 4 --name &quot;Beach 2025&quot; beach.jpg
</source>
        <translation>
Η εικόνα κλιμακώνεται και, όπου το σχήμα της διαφέρει από του ταμπλό, κόβεται
εξίσου και στις δύο πλευρές, ώστε το ταμπλό να είναι όσο μεγαλύτερο χωράει
στην περιοχή 1200 x 600 του παιχνιδιού. Χωρίς --rows, --cols ή --pieces
παίρνετε περίπου %1 κομμάτια· με μόνο ένα από τα --rows και --cols, το άλλο
επιλέγεται ώστε τα κομμάτια να βγαίνουν σχεδόν τετράγωνα.

Ο φάκελος του παζλ είναι OUTPUT/NAME. Ένα όνομα όπως &quot;P016 - Merry Xmas&quot; κρατά
τον αριθμό στο όνομα του φακέλου και το παιχνίδι δείχνει «Merry Xmas»· οι χαρακτήρες
που δεν μπορούν να μπουν σε όνομα φακέλου (&quot;/&quot;, &quot;\&quot;, &quot;:&quot;, χαρακτήρες ελέγχου,
τελείες στην αρχή) παραλείπονται, ώστε ο φάκελος να βρίσκεται πάντα μέσα στο OUTPUT.
Χωρίς --output ο φάκελος πηγαίνει στο %2,
τον φάκελο με τα παζλ του εγκατεστημένου παιχνιδιού· επιλέξτε το εκεί με Παζλ &gt; Νέο.

Παράδειγμα:
  tessarino-mkpuzzle --rows 3 --cols 4 --name &quot;Παραλία 2025&quot; paralia.jpg
</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>--%1 needs a whole number, not &quot;%2&quot;</source>
        <translation>το --%1 χρειάζεται έναν ακέραιο αριθμό, όχι «%2»</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--name-lang needs a language and a name, such as de=&quot;Frohe Weihnachten&quot;, not &quot;%1&quot;</source>
        <translation>το --name-lang χρειάζεται μια γλώσσα και ένα όνομα, όπως el=&quot;Καλά Χριστούγεννα&quot;, όχι «%1»</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--name-lang gives %1 twice</source>
        <translation>το --name-lang δίνει το %1 δύο φορές</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--format must be jpg, png or bmp, not &quot;%1&quot;</source>
        <translation>το --format πρέπει να είναι jpg, png ή bmp, όχι «%1»</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>give the picture to turn into a puzzle</source>
        <translation>δώστε την εικόνα που θα γίνει παζλ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give one picture only</source>
        <translation>δώστε μόνο μία εικόνα</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>give either --pieces or --rows and --cols</source>
        <translation>δώστε είτε --pieces είτε --rows και --cols</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--number must be 0 to 999, not %1</source>
        <translation>το --number πρέπει να είναι από 0 έως 999, όχι %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the name &quot;%1&quot; leaves nothing to name a folder with</source>
        <translation>το όνομα «%1» δεν αφήνει τίποτα για να ονομαστεί ένας φάκελος</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--output needs a folder</source>
        <translation>το --output χρειάζεται έναν φάκελο</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Turns a picture (JPEG, HEIC, WebP, PNG, BMP or GIF) into a Tessarino puzzle folder.</source>
        <translation>Μετατρέπει μια εικόνα (JPEG, HEIC, WebP, PNG, BMP ή GIF) σε φάκελο παζλ του Tessarino.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The picture to cut into pieces.</source>
        <translation>Η εικόνα που θα κοπεί σε κομμάτια.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rows of pieces, 1 to 8.</source>
        <translation>Σειρές κομματιών, από 1 έως 8.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Columns of pieces, 1 to 15.</source>
        <translation>Στήλες κομματιών, από 1 έως 15.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About N pieces in all (1 to 120); rows and columns are chosen for nearly square pieces. Default %1.</source>
        <translation>Περίπου N κομμάτια συνολικά (από 1 έως 120)· οι σειρές και οι στήλες επιλέγονται ώστε τα κομμάτια να είναι σχεδόν τετράγωνα. Προεπιλογή %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The puzzle&apos;s name, also its folder&apos;s name (default: the picture&apos;s file name).</source>
        <translation>Το όνομα του παζλ, που είναι και το όνομα του φακέλου του (προεπιλογή: το όνομα αρχείου της εικόνας).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The puzzle&apos;s name in the language xx (de, fr, ja, ...), shown when the game speaks it, such as de=&quot;Frohe Weihnachten&quot;. Give it once for each language.</source>
        <translation>Το όνομα του παζλ στη γλώσσα xx (de, fr, ja, ...), που εμφανίζεται όταν το παιχνίδι μιλά αυτή τη γλώσσα, όπως el=&quot;Καλά Χριστούγεννα&quot;. Δώστε το μία φορά για κάθε γλώσσα.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Put &quot;Pnnn - &quot; in front of the folder name (0 to 999).</source>
        <translation>Βάζει &quot;Pnnn - &quot; μπροστά από το όνομα του φακέλου (από 0 έως 999).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Picture format of the puzzle&apos;s files: jpg, png or bmp (default jpg).</source>
        <translation>Μορφή εικόνας των αρχείων του παζλ: jpg, png ή bmp (προεπιλογή jpg).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Folder that receives the puzzle folder (default: the game&apos;s puzzles folder, see below).</source>
        <translation>Ο φάκελος όπου μπαίνει ο φάκελος του παζλ (προεπιλογή: ο φάκελος με τα παζλ του παιχνιδιού, δείτε παρακάτω).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replace an existing puzzle folder of the same name; only its own files are removed, and a folder holding anything else is left alone.</source>
        <translation>Αντικαθιστά έναν υπάρχοντα φάκελο παζλ με το ίδιο όνομα· αφαιρούνται μόνο τα δικά του αρχεία, και ένας φάκελος που περιέχει οτιδήποτε άλλο μένει ανέγγιχτος.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The puzzle&apos;s update note (default: today&apos;s date).</source>
        <translation>Η σημείωση ενημέρωσης του παζλ (προεπιλογή: η σημερινή ημερομηνία).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print nothing but errors.</source>
        <translation>Εμφανίζει μόνο τα σφάλματα.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+38"/>
        <source> (see --help)</source>
        <translation> (δείτε --help)</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Made &quot;%1&quot;: %2 x %3 pieces of %4 x %5 pixels in %6</source>
        <translation>Δημιουργήθηκε το «%1»: %2 x %3 κομμάτια των %4 x %5 pixel στο %6</translation>
    </message>
</context>
</TS>
