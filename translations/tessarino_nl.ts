<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>MakerWindow</name>
    <message>
        <location filename="../tools/maker_window/maker_texts.h" line="+14"/>
        <source>Tessarino Puzzle Maker</source>
        <translation>Tessarino Puzzelmaker</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Choose a picture</source>
        <translation>1. Afbeelding kiezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open picture...</source>
        <translation>Afbeelding openen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>or drop one on this window</source>
        <translation>of sleep er een naar dit venster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop a photo here, or push &quot;Open picture...&quot; to choose one.</source>
        <translation>Sleep hier een foto naartoe, of klik op “Afbeelding openen...” om er een te kiezen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>2. Choose the pieces</source>
        <translation>2. Stukjes kiezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rows:</source>
        <translation>Rijen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns:</source>
        <translation>Kolommen:</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 pieces: %2 rows of %3</source>
        <extracomment>Under the rows and columns: &quot;12 pieces: 3 rows of 4&quot;. Say the count of pieces with %n (it stands for %1) in your plural forms, and the rows (%2) and pieces per row (%3) so that they read right for any number, 1 too.</extracomment>
        <translation>
            <numerusform>%n stukje: %2 × %3</numerusform>
            <numerusform>%n stukjes: %2 × %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 piece: the whole picture</source>
        <translation>1 stukje: de hele afbeelding</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The shaded parts at the edges are left out.</source>
        <translation>De gearceerde delen aan de randen vallen weg.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Give it a name</source>
        <translation>3. Naam geven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder: %1</source>
        <translation>Map: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a name with a letter or digit in it.</source>
        <translation>Typ een naam met minstens één letter of cijfer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make puzzle</source>
        <translation>Puzzel maken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play it now</source>
        <translation>Nu spelen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Making the puzzle...</source>
        <translation>De puzzel wordt gemaakt...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is ready in your puzzles folder.</source>
        <translation>“%1” staat klaar in uw puzzelmap.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a picture</source>
        <translation>Afbeelding kiezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (%1)</source>
        <translation>Afbeeldingen (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; cannot be found. It may have been moved or deleted.</source>
        <translation>“%1” is niet te vinden. Misschien is het verplaatst of verwijderd.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is a folder. Please choose one of the pictures inside it.</source>
        <translation>“%1” is een map. Kies een van de afbeeldingen die erin staan.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is not a picture.

Please choose a photo or another picture, such as a JPEG or PNG file.</source>
        <translation>“%1” is geen afbeelding.

Kies een foto of een andere afbeelding, bijvoorbeeld een JPEG- of PNG-bestand.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is a picture, but it is damaged and cannot be read.

Please choose another picture.</source>
        <translation>“%1” is een afbeelding, maar die is beschadigd en kan niet worden gelezen.

Kies een andere afbeelding.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is too large to be made into a puzzle.

Please choose a smaller picture.</source>
        <translation>“%1” is te groot om er een puzzel van te maken.

Kies een kleinere afbeelding.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace puzzle?</source>
        <translation>Puzzel vervangen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is already a puzzle called &quot;%1&quot; in your puzzles folder.

Do you want to replace it with the new one?</source>
        <translation>Er staat al een puzzel met de naam “%1” in uw puzzelmap.

Wilt u die vervangen door de nieuwe?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is already a folder called &quot;%1&quot; in your puzzles folder, and it is not a puzzle.

Please give the puzzle another name.</source>
        <translation>Er staat al een map met de naam “%1” in uw puzzelmap, en dat is geen puzzel.

Geef de puzzel een andere naam.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is already a puzzle called &quot;%1&quot; in your puzzles folder. It comes with the game (or is kept in another folder), so it cannot be replaced.

Please give the puzzle another name.</source>
        <translation>Er staat al een puzzel met de naam “%1” in uw puzzelmap. Die hoort bij het spel (of staat in een andere map), dus die kan niet worden vervangen.

Geef de puzzel een andere naam.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder &quot;%1&quot; in your puzzles folder holds other files besides a puzzle, so it is left as it is.

Please give the puzzle another name.</source>
        <translation>In de map “%1” in uw puzzelmap staan behalve een puzzel ook andere bestanden, dus die map blijft zoals hij is.

Geef de puzzel een andere naam.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is not enough room on the disk for the puzzle.

Please make some room, for example by emptying the wastebasket, and push &quot;Make puzzle&quot; again.</source>
        <translation>Er is niet genoeg ruimte op de schijf voor de puzzel.

Maak wat ruimte vrij, bijvoorbeeld door de prullenbak te legen, en klik dan nog een keer op “Puzzel maken”.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino Puzzle Maker cannot tell where your puzzles folder is: neither XDG_DATA_HOME nor HOME is set, so it makes no puzzle.

Please start it from the desktop&apos;s menu, or set HOME to your home folder.</source>
        <translation>Tessarino Puzzelmaker weet niet waar uw puzzelmap is: XDG_DATA_HOME en HOME zijn geen van beide ingesteld, dus er wordt geen puzzel gemaakt.

Start de puzzelmaker vanuit het menu van het bureaublad, of stel HOME in op uw persoonlijke map.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The puzzle could not be made.

%1</source>
        <translation>De puzzel kon niet worden gemaakt.

%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The game could not be started.

Start Tessarino from the menu and choose the puzzle with Puzzle &gt; New. It is in %1.</source>
        <translation>Het spel kon niet worden gestart.

Start Tessarino vanuit het menu en kies de puzzel via Puzzel &gt; Nieuwe puzzel ...: hij staat in %1.</translation>
    </message>
    <message>
        <location filename="../tools/maker_window/maker_window.h" line="+38"/>
        <source>Easy</source>
        <extracomment>The levels are buttons a parent pushes to choose how many pieces: Easy is 2 x 3, Medium 4 x 4, Hard 6 x 10, Expert 8 x 15. Each button is about 70 pixels wide.</extracomment>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
</context>
<context>
    <name>PuzzleMaker</name>
    <message>
        <location filename="../tools/mkpuzzle/puzzle_maker.cpp" line="+63"/>
        <source>the disk is full: there is no room for %1</source>
        <translation>de schijf is vol: er is geen ruimte voor %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot write the picture %1</source>
        <translation>de afbeelding %1 kan niet worden geschreven</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>cannot write %1: %2</source>
        <translation>%1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the game cannot open the puzzle: %1</source>
        <translation>het spel kan de puzzel niet openen: %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>the game reads the puzzle differently from how it was written</source>
        <translation>het spel leest de puzzel anders dan hij geschreven is</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>will not replace %1: its puzzle.ini is not a puzzle description</source>
        <translation>%1 wordt niet vervangen: de puzzle.ini erin is geen puzzelbeschrijving</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>will not replace %1: cannot read %2</source>
        <translation>%1 wordt niet vervangen: %2 kan niet worden gelezen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>will not replace %1: it is a link to a puzzle kept elsewhere, such as one that comes with the game</source>
        <translation>%1 wordt niet vervangen: het is een koppeling naar een puzzel die ergens anders staat, zoals een puzzel die bij het spel hoort</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+10"/>
        <source>will not replace %1: it is not a puzzle folder</source>
        <translation>%1 wordt niet vervangen: het is geen puzzelmap</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>will not replace %1: it holds %2, which is not part of the puzzle; move it away first</source>
        <translation>%1 wordt niet vervangen: er staat %2 in, dat niet bij de puzzel hoort; zet dat eerst ergens anders neer</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot move %1 to %2</source>
        <translation>%1 kan niet naar %2 worden verplaatst</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>a puzzle has 1 to %1 rows, not %2</source>
        <translation>een puzzel heeft 1 tot en met %1 rijen, niet %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a puzzle has 1 to %1 columns, not %2</source>
        <translation>een puzzel heeft 1 tot en met %1 kolommen, niet %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a puzzle has 1 to %1 pieces, not %2</source>
        <translation>een puzzel heeft 1 tot en met %1 stukjes, niet %2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 is a link to a puzzle kept elsewhere, such as one that comes with the game; choose another --name</source>
        <translation>%1 is een koppeling naar een puzzel die ergens anders staat, zoals een puzzel die bij het spel hoort; kies een andere --name</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already exists; choose another --name or add --replace</source>
        <translation>%1 bestaat al; kies een andere --name of voeg --replace toe</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+10"/>
        <source>cannot make the folder %1</source>
        <translation>de map %1 kan niet worden gemaakt</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>cannot write into %1: %2</source>
        <translation>in %1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>making %1 x %2 pieces of %3 x %4 pixels</source>
        <translation>%1 x %2 stukjes van %3 x %4 pixels maken</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>cut row %1 of %2</source>
        <translation>rij %1 van %2 gesneden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>checking that the game opens it</source>
        <translation>controleren of het spel de puzzel opent</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>will not replace %1: something was put into it meanwhile</source>
        <translation>%1 wordt niet vervangen: er is intussen iets in gezet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot move the new puzzle to %1; the old one is kept</source>
        <translation>de nieuwe puzzel kan niet naar %1 worden verplaatst; de oude blijft bewaard</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>kept files that appeared in the old puzzle folder in %1</source>
        <translation>bestanden die in de oude puzzelmap zijn verschenen, staan nu in %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>neither XDG_DATA_HOME nor HOME is set</source>
        <translation>XDG_DATA_HOME en HOME zijn geen van beide ingesteld</translation>
    </message>
    <message>
        <location filename="../tools/mkpuzzle/source_picture.cpp" line="+30"/>
        <source>%1 is not a picture that can be read (%2); give a JPEG, PNG, HEIC, WebP, BMP or GIF file</source>
        <translation>%1 is geen afbeelding die gelezen kan worden (%2); geef een JPEG-, PNG-, HEIC-, WebP-, BMP- of GIF-bestand op</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is damaged or incomplete (%2); nothing was made from it</source>
        <translation>%1 is beschadigd of onvolledig (%2); er is niets van gemaakt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is not a regular file, not a picture file</source>
        <translation>%1 is geen gewoon bestand en geen afbeeldingsbestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is a folder, not a picture</source>
        <translation>%1 is een map, geen afbeelding</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a named pipe, not a picture file</source>
        <translation>%1 is een named pipe, geen afbeeldingsbestand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a socket, not a picture file</source>
        <translation>%1 is een socket, geen afbeeldingsbestand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a device, not a picture file</source>
        <translation>%1 is een apparaat, geen afbeeldingsbestand</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+17"/>
        <source>there is no file %1</source>
        <translation>er is geen bestand %1</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+17"/>
        <location line="+356"/>
        <source>cannot read %1: %2</source>
        <translation>%1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <location line="-349"/>
        <source>cannot read %1</source>
        <translation>%1 kan niet worden gelezen</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>%1 is too large to read: %2 x %3 pixels</source>
        <translation>%1 is te groot om te lezen: %2 x %3 pixels</translation>
    </message>
    <message>
        <location line="+60"/>
        <location line="+94"/>
        <source>%1 is too large to read</source>
        <translation>%1 is te groot om te lezen</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>no pixels</source>
        <translation>geen pixels</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>it ends before its picture does</source>
        <translation>het bestand houdt op voordat de afbeelding af is</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is shorter than its header says</source>
        <translation>het bestand is korter dan de header aangeeft</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>a HEIF kind this system cannot decode</source>
        <translation>een soort HEIF die dit systeem niet kan decoderen</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <location filename="../src/toolkit/qt_texts.cpp" line="+56"/>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcut</source>
        <translation>Koppeling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <location line="-47"/>
        <source>Look in:</source>
        <translation>Zoeken in:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File &amp;name:</source>
        <translation>Bestands&amp;naam:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Directory:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files of type:</source>
        <translation>Bestandstype:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Choose</source>
        <translation>&amp;Kiezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Directory</source>
        <translation>Map zoeken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Directory</source>
        <translation>Bovenliggende map</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create New Folder</source>
        <translation>Nieuwe map aanmaken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List View</source>
        <translation>Lijstweergave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detail View</source>
        <translation>Detailweergave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go back</source>
        <translation>Ga terug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go forward</source>
        <translation>Ga vooruit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to the parent directory</source>
        <translation>Ga naar de bovenliggende map</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a New Folder</source>
        <translation>Een nieuwe map aanmaken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change to list view mode</source>
        <translation>Naar lijstweergave wisselen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change to detail view mode</source>
        <translation>Naar detailweergave wisselen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidebar</source>
        <translation>Zijbalk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List of places and bookmarks</source>
        <translation>Lijst met plaatsen en bladwijzers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recent Places</source>
        <translation>Recente plaatsen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Folder</source>
        <translation>&amp;Nieuwe map</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>He&amp;rnoemen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>Verwij&amp;deren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show &amp;hidden files</source>
        <translation>Ver&amp;borgen bestanden tonen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Weet u zeker dat u &apos;%1&apos; wilt verwijderen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not delete directory.</source>
        <translation>De map kan niet worden verwijderd.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Map niet gevonden.
Controleer of de juiste mapnaam is opgegeven.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Bestand niet gevonden.
Controleer of de juiste bestandsnaam is opgegeven.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>Datum gewijzigd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <location line="+17"/>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>Opnie&amp;uw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>Kni&amp;ppen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>P&amp;lakken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <location line="-10"/>
        <source>Show Details...</source>
        <translation>Details tonen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Details...</source>
        <translation>Details verbergen...</translation>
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
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>QSaveFile</name>
    <message>
        <location filename="../src/base/file_replace.cpp" line="+21"/>
        <source>Existing file %1 is not writable</source>
        <translation>Het bestaande bestand %1 is niet schrijfbaar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filename refers to a directory</source>
        <translation>De bestandsnaam verwijst naar een map</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <location filename="../src/toolkit/qt_texts.cpp" line="+12"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy &amp;Link Location</source>
        <translation>Koppe&amp;ling kopiëren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../src/base/system_error.cpp" line="+10"/>
        <source>No such file or directory</source>
        <translation>Bestand of map bestaat niet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No space left on device</source>
        <translation>Geen ruimte meer op de schijf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read-only file system</source>
        <translation>Het bestandssysteem is alleen-lezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>Is een map</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>Is geen map</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>Bestandsnaam te lang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many levels of symbolic links</source>
        <translation>Te veel niveaus van symbolische koppelingen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>Invoer-/uitvoerfout</translation>
    </message>
</context>
<context>
    <name>Tessarino</name>
    <message>
        <location filename="../src/base/picture_batch.cpp" line="+103"/>
        <source>The picture %1 would bring this puzzle&apos;s pictures beyond %2 megapixels to decode, more than a puzzle may use</source>
        <translation>Met de afbeelding %1 zouden de afbeeldingen van deze puzzel samen meer dan %2 megapixels worden, meer dan een puzzel mag gebruiken</translation>
    </message>
    <message>
        <location filename="../src/base/picture_file.cpp" line="+36"/>
        <source>Picture file not found: %1</source>
        <translation>Afbeeldingsbestand niet gevonden: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+111"/>
        <location line="+30"/>
        <source>Cannot read the picture %1 (%2)</source>
        <translation>De afbeelding %1 kan niet worden gelezen (%2)</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Unknown picture file extension &quot;%1&quot;: %2</source>
        <translation>Onbekende extensie voor een afbeeldingsbestand “%1”: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The picture %1 claims %2 x %3 pixels, more than a puzzle may use</source>
        <translation>De afbeelding %1 zegt %2 x %3 pixels groot te zijn, meer dan een puzzel mag gebruiken</translation>
    </message>
    <message>
        <location filename="../src/base/regular_file.h" line="+15"/>
        <source>Not a regular file</source>
        <translation>Geen gewoon bestand</translation>
    </message>
    <message>
        <location filename="../src/files/ini_reader.cpp" line="+12"/>
        <source>Cannot read %1: the file is larger than 1 MB, more than any puzzle description needs</source>
        <translation>%1 kan niet worden gelezen: het bestand is groter dan 1 MB, meer dan een puzzelbeschrijving ooit nodig heeft</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cannot read %1: %2</source>
        <translation>%1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open %1: %2</source>
        <translation>%1 kan niet worden geopend: %2</translation>
    </message>
    <message>
        <location filename="../src/files/int_text.cpp" line="+66"/>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>“%1” is geen geldig geheel getal</translation>
    </message>
    <message>
        <location filename="../src/files/piece_id.cpp" line="+29"/>
        <source>Invalid piece id &quot;%1&quot;: no picture can be loaded for it</source>
        <translation>Ongeldig nummer van een stukje “%1”: er is geen afbeelding voor te laden</translation>
    </message>
    <message>
        <location filename="../src/files/puzzle_file.cpp" line="+19"/>
        <source>Invalid configuration file: </source>
        <translation>Fout in de puzzelbeschrijving: </translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Puzzle incompatible with actual application version</source>
        <translation>Deze puzzel past niet bij deze versie van het spel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid puzzle directory</source>
        <translation>Ongeldige puzzelmap</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Puzzle files not found</source>
        <translation>De bestanden van de puzzel ontbreken</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid number of puzzle piece rows</source>
        <translation>Ongeldig aantal rijen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid number of puzzle piece columns</source>
        <translation>Ongeldig aantal kolommen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid puzzle height</source>
        <translation>Ongeldige hoogte van de puzzel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid puzzle width</source>
        <translation>Ongeldige breedte van de puzzel</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Default puzzle configuration file not found!</source>
        <translation>De beschrijving van de startpuzzel ontbreekt!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle configuration file not found!</source>
        <translation>De beschrijving van de puzzel ontbreekt!</translation>
    </message>
    <message>
        <location filename="../src/files/puzzle_state.cpp" line="+19"/>
        <source>Cannot read the state file %1: %2</source>
        <translation>Het opgeslagen spel %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+15"/>
        <location line="+6"/>
        <source>Access denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Read past end of file</source>
        <translation>Het bestand is te kort</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Path not found</source>
        <translation>Pad niet gevonden</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Disk write error</source>
        <translation>Fout bij het schrijven naar de schijf</translation>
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
        <translation>Puzzel: Pasen (12 stukjes).</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Puzzle: %1 (%2 pieces).</source>
        <extracomment>The title above the board: the puzzle&apos;s name and its count of pieces. Say the count with %n in the language&apos;s plural forms (%n stands for %2).</extracomment>
        <translation>
            <numerusform>Puzzel: %1 (%n stukje).</numerusform>
            <numerusform>Puzzel: %1 (%n stukjes).</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Kijken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore</source>
        <translation>Verder</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Push the START button to begin...</source>
        <translation>Druk op START, dan gaan we beginnen ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click a puzzle piece to select it for moving (to unselect it, click it again). Then click at the position, where you think, it fits correctly (the piece, that was there, being placed at its old position). You may view the completed puzzle with the SHOW button and restore it as it is now, later.</source>
        <translation>Klik op een stukje, dan is het gekozen (klik er nog een keer op, dan is het weer vrij). Klik dan op de plek waar het hoort: de twee stukjes ruilen van plek. Met KIJKEN zie je het hele plaatje, en met VERDER speel je daarna verder.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Push RESTORE to restore the puzzle at where you left...</source>
        <translation>Druk op VERDER, dan speel je verder waar je was ...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Puzzle</source>
        <extracomment>The first menu of the menu bar: starting, loading, saving a game and leaving.</extracomment>
        <translation>Puzzel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New ...</source>
        <translation>Nieuwe puzzel ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open ...</source>
        <translation>Spel laden ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As ...</source>
        <translation>Spel opslaan ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update</source>
        <extracomment>A menu of the menu bar whose one item shows where more puzzles come from (the help page&apos;s &quot;More puzzles&quot; part); it updates nothing. Say it as &quot;more&quot; or &quot;get more&quot; reads.</extracomment>
        <translation>Meer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puzzle download</source>
        <extracomment>Opens the help page at its &quot;More puzzles&quot; part: how to make a puzzle from a photo and share it. The game itself downloads nothing.</extracomment>
        <translation>Nieuwe puzzels halen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>State files override</source>
        <extracomment>A submenu of Options: what Save As does when the chosen file (a saved game, a &quot;state file&quot;) already exists. Its three items say it: ask, replace, never replace.</extracomment>
        <translation>Opgeslagen spel overschrijven</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask before overriding a file</source>
        <translation>Eerst vragen of het mag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Override files without asking</source>
        <translation>Overschrijven zonder te vragen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never override state files</source>
        <translation>Nooit een opgeslagen spel overschrijven</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>State files deletion</source>
        <extracomment>A submenu of Options: what happens to a saved game&apos;s file once Open has put the game back on the board: ask, delete it, never delete it.</extracomment>
        <translation>Opgeslagen spel verwijderen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask before deleting a file</source>
        <translation>Eerst vragen of het weg mag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatically delete files</source>
        <translation>Vanzelf verwijderen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Never delete state files</source>
        <translation>Nooit een opgeslagen spel verwijderen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ask for state saving on exit</source>
        <extracomment>A check item of Options: Exit (and the close box) offers to save an unfinished game.</extracomment>
        <translation>Bij het stoppen vragen om op te slaan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+100"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>About</source>
        <translation>Over Tessarino</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select puzzle directory</source>
        <translation>Puzzelmap kiezen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save current puuzle state as</source>
        <extracomment>A &quot;state file&quot; is a saved game (a .tqs file): the board as it stood, to go on with later.</extracomment>
        <translation>Spel opslaan als</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tessarino state file (.tqs)|*.tqs</source>
        <translation>Opgeslagen Tessarino-spel (.tqs)|*.tqs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load puzzle state from file</source>
        <translation>Spel laden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tessarino state file|*.tqs|All files|*.*</source>
        <translation>Opgeslagen Tessarino-spel|*.tqs|Alle bestanden|*.*</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play again</source>
        <translation>Nog een keer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another puzzle</source>
        <translation>Andere puzzel</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 pieces</source>
        <extracomment>Below a puzzle&apos;s name in the chooser: its count of pieces (%n stands for %1).</extracomment>
        <translation>
            <numerusform>%n stukje</numerusform>
            <numerusform>%n stukjes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 piece</source>
        <translation>1 stukje</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Program error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle &quot;%1&quot; successfully completed!</source>
        <translation>Goed gedaan! De puzzel “%1” is af!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle state file no more needed. Do you want to delete it?</source>
        <translation>Dit opgeslagen spel heb je niet meer nodig. Wil je het verwijderen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder of this puzzle has a path longer than 255 bytes, so its state cannot be saved. Please move the puzzle folder to a shorter path.</source>
        <translation>Het pad naar de map van deze puzzel is langer dan 255 bytes, daarom kan het spel niet worden opgeslagen. Verplaats de puzzelmap naar een plek met een korter pad.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File already exists. Do you want to override it?</source>
        <translation>Dit bestand bestaat al. Wil je het overschrijven?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File already exists. Please, choose another filename!</source>
        <translation>Dit bestand bestaat al. Kies een andere naam!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzle state not saved. Do you want to save it before exiting?</source>
        <translation>Je spel is nog niet opgeslagen. Wil je het opslaan voordat je stopt?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A new puzzle has come from the Puzzle Maker. This game is not saved. Do you want to save it first?</source>
        <translation>Er is een nieuwe puzzel uit de Puzzelmaker gekomen. Dit spel is nog niet opgeslagen. Wil je het eerst opslaan?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About &quot;Tessarino&quot;</source>
        <translation>Over “Tessarino”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classic puzzle game for kids.<byte value="xd"/>
<byte value="xd"/>
Version %1, made with love by the Tessarino developers, 2025-2026</source>
        <translation>Een klassiek puzzelspel voor kinderen.<byte value="xd"/>
<byte value="xd"/>
Versie %1, met liefde gemaakt door de makers van Tessarino, 2025-2026</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Free software under the licence GPL-3.0-or-later. To learn more, choose %1.</source>
        <translation>Vrije software onder de licentie GPL-3.0-or-later. Wil je meer weten, kies dan %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The help page cannot be shown: no program could open it, and the file %1 cannot be read.</source>
        <translation>De helppagina kan niet worden getoond: geen enkel programma kon haar openen, en het bestand %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No web browser could open the page %1. Please open this address in a web browser yourself.</source>
        <translation>Geen enkele webbrowser kon de pagina %1 openen. Open dit adres zelf in een webbrowser.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write the settings file %1: %2</source>
        <translation>Het instellingenbestand %1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read the settings file %1: %2</source>
        <translation>Het instellingenbestand %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write the sound setting file %1: %2</source>
        <translation>Het bestand met de geluidsinstelling %1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino cannot start: it cannot tell where your home folder is, because neither XDG_DATA_HOME nor HOME is set.

Please start it from the desktop&apos;s menu, or set HOME to your home folder.</source>
        <translation>Tessarino kan niet starten: het weet niet waar uw persoonlijke map is, omdat XDG_DATA_HOME en HOME geen van beide zijn ingesteld.

Start Tessarino vanuit het menu van het bureaublad, of stel HOME in op uw persoonlijke map.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tessarino cannot start: it cannot make the folder %1 ready, where it keeps your puzzles, settings and help page.

Please check that nothing else of that name is in the way (a file, or a link that leads nowhere), that you may write there, and that the disk is not full. Then start Tessarino again.</source>
        <translation>Tessarino kan niet starten: het kan de map %1 niet klaarmaken, waarin het uw puzzels, instellingen en helppagina bewaart.

Controleer of daar niets anders met die naam in de weg staat (een bestand, of een koppeling die nergens heen leidt), of u daar mag schrijven en of de schijf niet vol is. Start Tessarino daarna opnieuw.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tessarino cannot start: it cannot make the link %1 to its own files.

Please check that you may write in that folder and that the disk is not full. Then start Tessarino again.</source>
        <translation>Tessarino kan niet starten: het kan de koppeling %1 naar zijn eigen bestanden niet maken.

Controleer of u in die map mag schrijven en of de schijf niet vol is. Start Tessarino daarna opnieuw.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino cannot start: its own files are missing from %1.

Please install Tessarino again.</source>
        <translation>Tessarino kan niet starten: zijn eigen bestanden ontbreken in %1.

Installeer Tessarino opnieuw.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino cannot start: its folder cannot be made ready.

Please start it from a terminal with the command tessarino to read why.</source>
        <translation>Tessarino kan niet starten: zijn map kan niet worden klaargemaakt.

Start het in een terminal met de opdracht tessarino om te lezen waarom.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Piece, row %1, column %2</source>
        <translation>Stukje, rij %1, kolom %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Piece, row %1, column %2, picked up</source>
        <translation>Stukje, rij %1, kolom %2, opgepakt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished picture</source>
        <translation>Het hele plaatje</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Marker of the picked-up piece</source>
        <translation>Stip op het opgepakte stukje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard cursor</source>
        <translation>Kader van het toetsenbord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start scrambles the pieces, Show shows the finished picture, Restore brings the game back</source>
        <translation>Start husselt de stukjes door elkaar, Kijken laat het hele plaatje zien, Verder brengt het spel terug</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Arrow keys move the keyboard cursor over the pieces, Enter picks up or puts down the piece under it, Escape puts a picked-up piece down</source>
        <translation>De pijltjestoetsen bewegen het kader over de stukjes, Enter pakt het stukje in het kader op of legt het neer, Esc legt een opgepakt stukje weer neer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The same puzzle once more, ready to start</source>
        <translation>Dezelfde puzzel nog een keer, klaar om te beginnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose another puzzle by its picture</source>
        <translation>Kies een andere puzzel aan het plaatje</translation>
    </message>
    <message>
        <location filename="../src/toolkit/dialog_file_types.cpp" line="+10"/>
        <source>Saved game</source>
        <extracomment>The Type column of the Open and Save As dialogs, for a saved game&apos;s file.</extracomment>
        <translation>Opgeslagen spel</translation>
    </message>
    <message>
        <location filename="../src/toolkit/error_guard.h" line="+22"/>
        <source>Unexpected error</source>
        <translation>Onverwachte fout</translation>
    </message>
    <message>
        <location filename="../src/toolkit/page_window.h" line="+21"/>
        <source>The help page %1 is too large to be shown: it holds %2 MB, and a help page needs less than %3 MB.

Please put the help page that came with Tessarino back in its place.</source>
        <translation>De helppagina %1 is te groot om te tonen: ze is %2 MB groot, en een helppagina moet kleiner zijn dan %3 MB.

Zet de helppagina die bij Tessarino hoort terug op haar plaats.</translation>
    </message>
    <message>
        <location filename="../src/toolkit/puzzle_chooser.cpp" line="+23"/>
        <source>Up one folder</source>
        <translation>Een map omhoog</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzles</source>
        <translation>Puzzels</translation>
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
De afbeelding wordt geschaald en, waar haar vorm afwijkt van die van het bord,
aan beide kanten evenveel bijgesneden, zodat het bord zo groot wordt als in
het vlak van 1200 x 600 pixels van het spel past. Zonder --rows, --cols of
--pieces krijgt u ongeveer %1 stukjes; met alleen --rows of alleen --cols
wordt het andere zo gekozen dat de stukjes bijna vierkant worden.

De puzzelmap is OUTPUT/NAME. Een naam zoals &quot;P016 - Merry Xmas&quot; houdt het
nummer in de mapnaam, en het spel toont &quot;Merry Xmas&quot;; tekens die niet in een
mapnaam kunnen staan (&quot;/&quot;, &quot;\&quot;, &quot;:&quot;, stuurtekens, punten aan het begin)
worden weggelaten, zodat de map altijd in OUTPUT ligt.
Zonder --output komt de map in %2,
de puzzelmap van het geïnstalleerde spel; kies hem daar via Puzzel &gt; Nieuwe puzzel ...

Voorbeeld:
  tessarino-mkpuzzle --rows 3 --cols 4 --name &quot;Strand 2025&quot; strand.jpg
</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>--%1 needs a whole number, not &quot;%2&quot;</source>
        <translation>--%1 moet een geheel getal zijn, niet &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--name-lang needs a language and a name, such as de=&quot;Frohe Weihnachten&quot;, not &quot;%1&quot;</source>
        <translation>--name-lang heeft een taal en een naam nodig, zoals nl=&quot;Vrolijk kerstfeest&quot;, niet &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--name-lang gives %1 twice</source>
        <translation>--name-lang noemt %1 twee keer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--format must be jpg, png or bmp, not &quot;%1&quot;</source>
        <translation>--format moet jpg, png of bmp zijn, niet &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>give the picture to turn into a puzzle</source>
        <translation>geef de afbeelding op waarvan een puzzel gemaakt moet worden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give one picture only</source>
        <translation>geef maar één afbeelding op</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>give either --pieces or --rows and --cols</source>
        <translation>geef --pieces op, of --rows en --cols</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--number must be 0 to 999, not %1</source>
        <translation>--number moet 0 tot en met 999 zijn, niet %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the name &quot;%1&quot; leaves nothing to name a folder with</source>
        <translation>van de naam &quot;%1&quot; blijft niets over om een map mee te benoemen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--output needs a folder</source>
        <translation>--output heeft een map nodig</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Turns a picture (JPEG, HEIC, WebP, PNG, BMP or GIF) into a Tessarino puzzle folder.</source>
        <translation>Maakt van een afbeelding (JPEG, HEIC, WebP, PNG, BMP of GIF) een Tessarino-puzzelmap.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The picture to cut into pieces.</source>
        <translation>De afbeelding die in stukjes wordt gesneden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rows of pieces, 1 to 8.</source>
        <translation>Rijen stukjes, 1 tot en met 8.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Columns of pieces, 1 to 15.</source>
        <translation>Kolommen stukjes, 1 tot en met 15.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About N pieces in all (1 to 120); rows and columns are chosen for nearly square pieces. Default %1.</source>
        <translation>Ongeveer N stukjes in totaal (1 tot en met 120); rijen en kolommen worden zo gekozen dat de stukjes bijna vierkant zijn. Standaard %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The puzzle&apos;s name, also its folder&apos;s name (default: the picture&apos;s file name).</source>
        <translation>De naam van de puzzel, ook de naam van zijn map (standaard: de bestandsnaam van de afbeelding).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The puzzle&apos;s name in the language xx (de, fr, ja, ...), shown when the game speaks it, such as de=&quot;Frohe Weihnachten&quot;. Give it once for each language.</source>
        <translation>De naam van de puzzel in de taal xx (de, fr, ja, ...), die het spel toont als het die taal spreekt, zoals nl=&quot;Vrolijk kerstfeest&quot;. Geef hem één keer op voor elke taal.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Put &quot;Pnnn - &quot; in front of the folder name (0 to 999).</source>
        <translation>Zet &quot;Pnnn - &quot; voor de mapnaam (0 tot en met 999).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Picture format of the puzzle&apos;s files: jpg, png or bmp (default jpg).</source>
        <translation>Afbeeldingsformaat van de bestanden van de puzzel: jpg, png of bmp (standaard jpg).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Folder that receives the puzzle folder (default: the game&apos;s puzzles folder, see below).</source>
        <translation>Map waarin de puzzelmap komt (standaard: de puzzelmap van het spel, zie hieronder).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replace an existing puzzle folder of the same name; only its own files are removed, and a folder holding anything else is left alone.</source>
        <translation>Een bestaande puzzelmap met dezelfde naam vervangen; alleen de eigen bestanden ervan worden verwijderd, en een map waarin nog iets anders staat, blijft zoals hij is.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The puzzle&apos;s update note (default: today&apos;s date).</source>
        <translation>De update-notitie van de puzzel (standaard: de datum van vandaag).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print nothing but errors.</source>
        <translation>Alleen fouten tonen.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+38"/>
        <source> (see --help)</source>
        <translation> (zie --help)</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Made &quot;%1&quot;: %2 x %3 pieces of %4 x %5 pixels in %6</source>
        <translation>&quot;%1&quot; gemaakt: %2 x %3 stukjes van %4 x %5 pixels in %6</translation>
    </message>
</context>
</TS>
