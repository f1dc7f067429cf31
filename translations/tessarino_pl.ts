<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>MakerWindow</name>
    <message>
        <location filename="../tools/maker_window/maker_texts.h" line="+14"/>
        <source>Tessarino Puzzle Maker</source>
        <translation>Kreator układanek Tessarino</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Choose a picture</source>
        <translation>1. Wybierz obrazek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open picture...</source>
        <translation>Otwórz obrazek...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>or drop one on this window</source>
        <translation>albo przeciągnij go do tego okna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop a photo here, or push &quot;Open picture...&quot; to choose one.</source>
        <translation>Przeciągnij tu zdjęcie albo naciśnij „Otwórz obrazek...”, żeby je wybrać.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>2. Choose the pieces</source>
        <translation>2. Wybierz kawałki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rows:</source>
        <translation>Rzędy:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns:</source>
        <translation>Kolumny:</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 pieces: %2 rows of %3</source>
        <extracomment>Under the rows and columns: &quot;12 pieces: 3 rows of 4&quot;. Say the count of pieces with %n (it stands for %1) in your plural forms, and the rows (%2) and pieces per row (%3) so that they read right for any number, 1 too.</extracomment>
        <translation>
            <numerusform>%n kawałek: %2 × %3</numerusform>
            <numerusform>%n kawałki: %2 × %3</numerusform>
            <numerusform>%n kawałków: %2 × %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 piece: the whole picture</source>
        <translation>1 kawałek: cały obrazek</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The shaded parts at the edges are left out.</source>
        <translation>Przyciemnione części przy brzegach zostaną pominięte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Give it a name</source>
        <translation>3. Nadaj nazwę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder: %1</source>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a name with a letter or digit in it.</source>
        <translation>Wpisz nazwę, w której jest litera lub cyfra.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make puzzle</source>
        <translation>Utwórz układankę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play it now</source>
        <translation>Zagraj teraz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Making the puzzle...</source>
        <translation>Tworzenie układanki...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is ready in your puzzles folder.</source>
        <translation>Układanka „%1” jest gotowa w folderze układanek.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a picture</source>
        <translation>Wybierz obrazek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (%1)</source>
        <translation>Obrazki (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; cannot be found. It may have been moved or deleted.</source>
        <translation>Nie można znaleźć „%1”. Może plik przeniesiono albo usunięto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is a folder. Please choose one of the pictures inside it.</source>
        <translation>„%1” to folder. Wybierz jeden z obrazków, które są w środku.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is not a picture.

Please choose a photo or another picture, such as a JPEG or PNG file.</source>
        <translation>„%1” nie jest obrazkiem.

Wybierz zdjęcie lub inny obrazek, na przykład plik JPEG albo PNG.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is a picture, but it is damaged and cannot be read.

Please choose another picture.</source>
        <translation>„%1” to obrazek, ale jest uszkodzony i nie da się go odczytać.

Wybierz inny obrazek.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is too large to be made into a puzzle.

Please choose a smaller picture.</source>
        <translation>Obrazek „%1” jest za duży, żeby zrobić z niego układankę.

Wybierz mniejszy obrazek.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace puzzle?</source>
        <translation>Zastąpić układankę?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is already a puzzle called &quot;%1&quot; in your puzzles folder.

Do you want to replace it with the new one?</source>
        <translation>W folderze układanek jest już układanka „%1”.

Zastąpić ją nową?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is already a folder called &quot;%1&quot; in your puzzles folder, and it is not a puzzle.

Please give the puzzle another name.</source>
        <translation>W folderze układanek jest już folder „%1”, który nie jest układanką.

Nadaj układance inną nazwę.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The folder &quot;%1&quot; in your puzzles folder holds other files besides a puzzle, so it is left as it is.

Please give the puzzle another name.</source>
        <translation>Folder „%1” w folderze układanek zawiera oprócz układanki inne pliki, więc zostaje bez zmian.

Nadaj układance inną nazwę.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is not enough room on the disk for the puzzle.

Please make some room, for example by emptying the wastebasket, and push &quot;Make puzzle&quot; again.</source>
        <translation>Na dysku nie ma dość miejsca na układankę.

Zwolnij trochę miejsca, na przykład opróżniając kosz, i naciśnij „Utwórz układankę” jeszcze raz.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The puzzle could not be made.

%1</source>
        <translation>Nie udało się utworzyć układanki.

%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The game could not be started.

Start Tessarino from the menu and choose the puzzle with Puzzle &gt; New. It is in %1.</source>
        <translation>Nie udało się uruchomić gry.

Uruchom Tessarino z menu i wybierz układankę przez Układanka &gt; Nowa układanka. Jest w %1.</translation>
    </message>
    <message>
        <location filename="../tools/maker_window/maker_window.h" line="+38"/>
        <source>Easy</source>
        <extracomment>The levels are buttons a parent pushes to choose how many pieces: Easy is 2 x 3, Medium 4 x 4, Hard 6 x 10, Expert 8 x 15. Each button is about 70 pixels wide.</extracomment>
        <translation>Łatwa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard</source>
        <translation>Trudna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expert</source>
        <translation>Ekspert</translation>
    </message>
    <message>
        <location filename="../tools/maker_window/maker_texts.h" line="-20"/>
        <source>There is already a puzzle called &quot;%1&quot; in your puzzles folder. It comes with the game (or is kept in another folder), so it cannot be replaced.

Please give the puzzle another name.</source>
        <translation>W folderze układanek jest już układanka „%1”. Pochodzi z gry (albo leży w innym folderze), więc nie można jej zastąpić.

Nadaj układance inną nazwę.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tessarino Puzzle Maker cannot tell where your puzzles folder is: neither XDG_DATA_HOME nor HOME is set, so it makes no puzzle.

Please start it from the desktop&apos;s menu, or set HOME to your home folder.</source>
        <translation>Kreator układanek Tessarino nie wie, gdzie jest folder układanek: nie ustawiono ani XDG_DATA_HOME, ani HOME, więc nie robi żadnej układanki.

Uruchom go z menu pulpitu albo ustaw HOME na swój folder domowy.</translation>
    </message>
</context>
<context>
    <name>PuzzleMaker</name>
    <message>
        <location filename="../tools/mkpuzzle/puzzle_maker.cpp" line="+68"/>
        <source>cannot write the picture %1</source>
        <translation>nie można zapisać obrazka %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the game cannot open the puzzle: %1</source>
        <translation>gra nie może otworzyć układanki: %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>the game reads the puzzle differently from how it was written</source>
        <translation>gra odczytuje układankę inaczej, niż ją zapisano</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>will not replace %1: its puzzle.ini is not a puzzle description</source>
        <translation>%1 zostaje bez zmian: puzzle.ini w tym folderze nie jest opisem układanki</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>will not replace %1: cannot read %2</source>
        <translation>%1 zostaje bez zmian: nie można odczytać %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+10"/>
        <source>will not replace %1: it is not a puzzle folder</source>
        <translation>%1 zostaje bez zmian: to nie jest folder układanki</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>will not replace %1: it holds %2, which is not part of the puzzle; move it away first</source>
        <translation>%1 zostaje bez zmian: w folderze jest %2, a to nie należy do układanki; najpierw przenieś to w inne miejsce</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot move %1 to %2</source>
        <translation>nie można przenieść %1 do %2</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>a puzzle has 1 to %1 rows, not %2</source>
        <translation>układanka ma od 1 do %1 rzędów, a nie %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a puzzle has 1 to %1 columns, not %2</source>
        <translation>układanka ma od 1 do %1 kolumn, a nie %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a puzzle has 1 to %1 pieces, not %2</source>
        <translation>układanka ma od 1 do %1 kawałków, a nie %2</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>%1 already exists; choose another --name or add --replace</source>
        <translation>%1 już istnieje; wybierz inne --name albo dodaj --replace</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+10"/>
        <source>cannot make the folder %1</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>cannot write into %1: %2</source>
        <translation>nie można zapisywać w %1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>making %1 x %2 pieces of %3 x %4 pixels</source>
        <translation>tworzenie kawałków %1 x %2, każdy %3 x %4 px</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>cut row %1 of %2</source>
        <translation>pocięto rząd %1 z %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>checking that the game opens it</source>
        <translation>sprawdzanie, czy gra otwiera układankę</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>will not replace %1: something was put into it meanwhile</source>
        <translation>%1 zostaje bez zmian: w międzyczasie coś trafiło do folderu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot move the new puzzle to %1; the old one is kept</source>
        <translation>nie można przenieść nowej układanki do %1; stara zostaje bez zmian</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>kept files that appeared in the old puzzle folder in %1</source>
        <translation>pliki, które pojawiły się w starym folderze układanki, zostały w %1</translation>
    </message>
    <message>
        <location filename="../tools/mkpuzzle/source_picture.cpp" line="+30"/>
        <source>%1 is not a picture that can be read (%2); give a JPEG, PNG, HEIC, WebP, BMP or GIF file</source>
        <translation>%1 nie jest obrazkiem, który da się odczytać (%2); podaj plik JPEG, PNG, HEIC, WebP, BMP lub GIF</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is damaged or incomplete (%2); nothing was made from it</source>
        <translation>plik %1 jest uszkodzony lub niekompletny (%2); nic z niego nie powstało</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is not a regular file, not a picture file</source>
        <translation>%1 nie jest zwykłym plikiem ani plikiem obrazka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is a folder, not a picture</source>
        <translation>%1 to folder, a nie obrazek</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a named pipe, not a picture file</source>
        <translation>%1 to nazwany potok, a nie plik obrazka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a socket, not a picture file</source>
        <translation>%1 to gniazdo, a nie plik obrazka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a device, not a picture file</source>
        <translation>%1 to urządzenie, a nie plik obrazka</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+17"/>
        <source>there is no file %1</source>
        <translation>nie ma pliku %1</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+17"/>
        <location line="+356"/>
        <source>cannot read %1: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <location line="-349"/>
        <source>cannot read %1</source>
        <translation>nie można odczytać %1</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>%1 is too large to read: %2 x %3 pixels</source>
        <translation>obrazek %1 jest za duży, żeby go odczytać: %2 x %3 px</translation>
    </message>
    <message>
        <location line="+60"/>
        <location line="+94"/>
        <source>%1 is too large to read</source>
        <translation>obrazek %1 jest za duży, żeby go odczytać</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>no pixels</source>
        <translation>brak pikseli</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>it ends before its picture does</source>
        <translation>plik kończy się przed końcem obrazka</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is shorter than its header says</source>
        <translation>plik jest krótszy, niż podaje jego nagłówek</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>a HEIF kind this system cannot decode</source>
        <translation>rodzaj HEIF, którego ten system nie umie odczytać</translation>
    </message>
    <message>
        <location filename="../tools/mkpuzzle/puzzle_maker.cpp" line="-384"/>
        <source>the disk is full: there is no room for %1</source>
        <translation>dysk jest pełny: nie ma już miejsca na %1</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>will not replace %1: it is a link to a puzzle kept elsewhere, such as one that comes with the game</source>
        <translation>%1 zostaje bez zmian: to odnośnik do układanki trzymanej gdzie indziej, na przykład takiej, która pochodzi z gry</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>%1 is a link to a puzzle kept elsewhere, such as one that comes with the game; choose another --name</source>
        <translation>%1 to odnośnik do układanki trzymanej gdzie indziej, na przykład takiej, która pochodzi z gry; wybierz inne --name</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>neither XDG_DATA_HOME nor HOME is set</source>
        <translation>nie ustawiono ani XDG_DATA_HOME, ani HOME</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <location filename="../src/toolkit/qt_texts.cpp" line="+56"/>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive</source>
        <translation>Napęd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <location line="-47"/>
        <source>Look in:</source>
        <translation>Szukaj w:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File &amp;name:</source>
        <translation>Nazwa &amp;pliku:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Directory:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files of type:</source>
        <translation>Typ plików:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Choose</source>
        <translation>&amp;Wybierz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Directory</source>
        <translation>Znajdź folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>Do przodu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Directory</source>
        <translation>Folder nadrzędny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create New Folder</source>
        <translation>Utwórz nowy folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List View</source>
        <translation>Lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detail View</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go back</source>
        <translation>Wróć</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go forward</source>
        <translation>Przejdź dalej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to the parent directory</source>
        <translation>Przejdź do folderu nadrzędnego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a New Folder</source>
        <translation>Utwórz nowy folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change to list view mode</source>
        <translation>Pokaż listę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change to detail view mode</source>
        <translation>Pokaż szczegóły</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidebar</source>
        <translation>Pasek boczny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List of places and bookmarks</source>
        <translation>Lista miejsc i zakładek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recent Places</source>
        <translation>Ostatnie miejsca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Folder</source>
        <translation>&amp;Nowy folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>&amp;Zmień nazwę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show &amp;hidden files</source>
        <translation>Pokaż &amp;ukryte pliki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Czy na pewno usunąć „%1”?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not delete directory.</source>
        <translation>Nie można usunąć folderu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Nie znaleziono folderu.
Sprawdź, czy nazwa folderu jest poprawna.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Nie znaleziono pliku.
Sprawdź, czy nazwa pliku jest poprawna.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>Data modyfikacji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <location line="+17"/>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>W&amp;ytnij</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <location line="-10"/>
        <source>Show Details...</source>
        <translation>Pokaż szczegóły...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Details...</source>
        <translation>Ukryj szczegóły...</translation>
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
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>QSaveFile</name>
    <message>
        <location filename="../src/base/file_replace.cpp" line="+21"/>
        <source>Existing file %1 is not writable</source>
        <translation>Istniejący plik %1 jest plikiem tylko do odczytu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filename refers to a directory</source>
        <translation>Nazwa pliku wskazuje folder</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <location filename="../src/toolkit/qt_texts.cpp" line="+12"/>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy &amp;Link Location</source>
        <translation>Skopiuj &amp;adres odsyłacza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../src/base/system_error.cpp" line="+10"/>
        <source>No such file or directory</source>
        <translation>Nie ma takiego pliku ani folderu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Permission denied</source>
        <translation>Brak uprawnień</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No space left on device</source>
        <translation>Brak miejsca na dysku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read-only file system</source>
        <translation>System plików tylko do odczytu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>To jest folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>To nie jest folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>Za długa nazwa pliku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many levels of symbolic links</source>
        <translation>Zbyt wiele poziomów dowiązań symbolicznych</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>Błąd wejścia/wyjścia</translation>
    </message>
</context>
<context>
    <name>Tessarino</name>
    <message>
        <location filename="../src/base/picture_file.cpp" line="+138"/>
        <source>Unknown picture file extension &quot;%1&quot;: %2</source>
        <translation>Nieznane rozszerzenie obrazka „%1”: %2</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Picture file not found: %1</source>
        <translation>Nie znaleziono obrazka: %1</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>The picture %1 claims %2 x %3 pixels, more than a puzzle may use</source>
        <translation>Obrazek %1 podaje rozmiar %2 x %3 px, większy, niż może mieć układanka</translation>
    </message>
    <message>
        <location line="-126"/>
        <location line="+111"/>
        <location line="+30"/>
        <source>Cannot read the picture %1 (%2)</source>
        <translation>Nie można odczytać obrazka %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/files/ini_reader.cpp" line="+46"/>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <location filename="../src/files/int_text.cpp" line="+66"/>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>„%1” nie jest poprawną liczbą całkowitą</translation>
    </message>
    <message>
        <location filename="../src/files/piece_id.cpp" line="+29"/>
        <source>Invalid piece id &quot;%1&quot;: no picture can be loaded for it</source>
        <translation>Zły numer kawałka „%1”: nie ma dla niego obrazka</translation>
    </message>
    <message>
        <location filename="../src/files/puzzle_file.cpp" line="+19"/>
        <source>Invalid configuration file: </source>
        <translation>Błąd w opisie układanki: </translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Puzzle incompatible with actual application version</source>
        <translation>Ta układanka nie pasuje do tej wersji gry</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid puzzle directory</source>
        <translation>Zły folder układanki</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Puzzle files not found</source>
        <translation>Nie znaleziono obrazków układanki</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid number of puzzle piece rows</source>
        <translation>zła liczba rzędów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid number of puzzle piece columns</source>
        <translation>zła liczba kolumn</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid puzzle height</source>
        <translation>zła wysokość układanki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid puzzle width</source>
        <translation>zła szerokość układanki</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Default puzzle configuration file not found!</source>
        <translation>Nie znaleziono opisu układanki startowej!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle configuration file not found!</source>
        <translation>Nie znaleziono opisu układanki!</translation>
    </message>
    <message>
        <location filename="../src/files/puzzle_state.cpp" line="+53"/>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+15"/>
        <location line="+6"/>
        <source>Access denied</source>
        <translation>Brak dostępu</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Read past end of file</source>
        <translation>Plik jest za krótki</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Path not found</source>
        <translation>Nie znaleziono ścieżki</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Disk write error</source>
        <translation>Błąd zapisu na dysku</translation>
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
        <translation>Układanka: Wielkanoc (12 kawałków).</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Puzzle: %1 (%2 pieces).</source>
        <extracomment>The title above the board: the puzzle&apos;s name and its count of pieces. Say the count with %n in the language&apos;s plural forms (%n stands for %2).</extracomment>
        <translation>
            <numerusform>Układanka: %1 (%n kawałek).</numerusform>
            <numerusform>Układanka: %1 (%n kawałki).</numerusform>
            <numerusform>Układanka: %1 (%n kawałków).</numerusform>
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
        <translation>Pokaż</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Push the START button to begin...</source>
        <translation>Naciśnij START, żeby zacząć...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click a puzzle piece to select it for moving (to unselect it, click it again). Then click at the position, where you think, it fits correctly (the piece, that was there, being placed at its old position). You may view the completed puzzle with the SHOW button and restore it as it is now, later.</source>
        <translation>Kliknij kawałek, żeby go wybrać (kliknij jeszcze raz, żeby go puścić). Potem kliknij miejsce, gdzie pasuje: oba kawałki zamienią się miejscami. Przyciskiem POKAŻ zobaczysz cały obrazek, a przyciskiem DALEJ wrócisz do gry.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Push RESTORE to restore the puzzle at where you left...</source>
        <translation>Naciśnij DALEJ i graj dalej od tego samego miejsca...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Puzzle</source>
        <extracomment>The first menu of the menu bar: starting, loading, saving a game and leaving.</extracomment>
        <translation>Układanka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New ...</source>
        <translation>Nowa układanka...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open ...</source>
        <translation>Wczytaj grę...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As ...</source>
        <translation>Zapisz grę...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update</source>
        <extracomment>A menu of the menu bar whose one item shows where more puzzles come from (the help page&apos;s &quot;More puzzles&quot; part); it updates nothing. Say it as &quot;more&quot; or &quot;get more&quot; reads.</extracomment>
        <translation>Więcej</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puzzle download</source>
        <extracomment>Opens the help page at its &quot;More puzzles&quot; part: how to make a puzzle from a photo and share it. The game itself downloads nothing.</extracomment>
        <translation>Pobierz układanki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>State files override</source>
        <extracomment>A submenu of Options: what Save As does when the chosen file (a saved game, a &quot;state file&quot;) already exists. Its three items say it: ask, replace, never replace.</extracomment>
        <translation>Zastępowanie zapisanych gier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask before overriding a file</source>
        <translation>Pytaj przed zastąpieniem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Override files without asking</source>
        <translation>Zastępuj bez pytania</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never override state files</source>
        <translation>Nigdy nie zastępuj zapisanej gry</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>State files deletion</source>
        <extracomment>A submenu of Options: what happens to a saved game&apos;s file once Open has put the game back on the board: ask, delete it, never delete it.</extracomment>
        <translation>Usuwanie zapisanych gier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask before deleting a file</source>
        <translation>Pytaj przed usunięciem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatically delete files</source>
        <translation>Usuwaj od razu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Never delete state files</source>
        <translation>Nigdy nie usuwaj zapisanej gry</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ask for state saving on exit</source>
        <extracomment>A check item of Options: Exit (and the close box) offers to save an unfinished game.</extracomment>
        <translation>Przy wyjściu pytaj o zapisanie</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <location line="+100"/>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>About</source>
        <translation>O grze Tessarino</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select puzzle directory</source>
        <translation>Wybierz folder układanki</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save current puuzle state as</source>
        <extracomment>A &quot;state file&quot; is a saved game (a .tqs file): the board as it stood, to go on with later.</extracomment>
        <translation>Zapisz grę jako</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tessarino state file (.tqs)|*.tqs</source>
        <translation>Zapisana gra Tessarino (.tqs)|*.tqs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load puzzle state from file</source>
        <translation>Wczytaj zapisaną grę</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tessarino state file|*.tqs|All files|*.*</source>
        <translation>Zapisana gra Tessarino|*.tqs|Wszystkie pliki|*.*</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play again</source>
        <translation>Zagraj jeszcze raz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another puzzle</source>
        <translation>Inna układanka</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 pieces</source>
        <extracomment>Below a puzzle&apos;s name in the chooser: its count of pieces (%n stands for %1).</extracomment>
        <translation>
            <numerusform>%n kawałek</numerusform>
            <numerusform>%n kawałki</numerusform>
            <numerusform>%n kawałków</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 piece</source>
        <translation>1 kawałek</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Program error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle &quot;%1&quot; successfully completed!</source>
        <translation>Brawo! Układanka „%1” jest gotowa!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle state file no more needed. Do you want to delete it?</source>
        <translation>Ta zapisana gra nie jest już potrzebna. Usunąć ją?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder of this puzzle has a path longer than 255 bytes, so its state cannot be saved. Please move the puzzle folder to a shorter path.</source>
        <translation>Ścieżka folderu tej układanki ma więcej niż 255 bajtów, więc nie można zapisać gry. Przenieś folder układanki w miejsce o krótszej ścieżce.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File already exists. Do you want to override it?</source>
        <translation>Taki plik już jest. Zastąpić go?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File already exists. Please, choose another filename!</source>
        <translation>Taki plik już jest. Wybierz inną nazwę!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzle state not saved. Do you want to save it before exiting?</source>
        <translation>Gra nie jest zapisana. Zapisać ją przed wyjściem?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About &quot;Tessarino&quot;</source>
        <translation>O grze „Tessarino”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classic puzzle game for kids.<byte value="xd"/>
<byte value="xd"/>
Version %1, made with love by the Tessarino developers, 2025-2026</source>
        <translation>Klasyczna gra w układanki dla dzieci.<byte value="xd"/>
<byte value="xd"/>
Wersja %1. Grę z miłością zrobili twórcy Tessarino, 2025-2026</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot write the settings file %1: %2</source>
        <translation>Nie można zapisać pliku ustawień %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read the settings file %1: %2</source>
        <translation>Nie można odczytać pliku ustawień %1: %2</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The same puzzle once more, ready to start</source>
        <translation>Ta sama układanka jeszcze raz, gotowa do gry</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose another puzzle by its picture</source>
        <translation>Wybierz inną układankę po obrazku</translation>
    </message>
    <message>
        <location filename="../src/toolkit/error_guard.h" line="+22"/>
        <source>Unexpected error</source>
        <translation>Nieoczekiwany błąd</translation>
    </message>
    <message>
        <location filename="../src/game/texts.h" line="-18"/>
        <source>Piece, row %1, column %2</source>
        <translation>Kawałek, rząd %1, kolumna %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Piece, row %1, column %2, picked up</source>
        <translation>Kawałek, rząd %1, kolumna %2, wybrany</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished picture</source>
        <translation>Gotowy obrazek</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Marker of the picked-up piece</source>
        <translation>Kropka na wybranym kawałku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard cursor</source>
        <translation>Ramka klawiatury</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start scrambles the pieces, Show shows the finished picture, Restore brings the game back</source>
        <translation>Start miesza kawałki, Pokaż pokazuje gotowy obrazek, Dalej przywraca grę</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Arrow keys move the keyboard cursor over the pieces, Enter picks up or puts down the piece under it, Escape puts a picked-up piece down</source>
        <translation>Strzałki przesuwają ramkę po kawałkach, Enter wybiera lub puszcza kawałek pod nią, Esc puszcza wybrany kawałek</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>The help page cannot be shown: no program could open it, and the file %1 cannot be read.</source>
        <translation>Nie można pokazać strony pomocy: żaden program jej nie otworzył, a pliku %1 nie da się odczytać.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No web browser could open the page %1. Please open this address in a web browser yourself.</source>
        <translation>Żadna przeglądarka nie otworzyła strony %1. Otwórz ten adres w przeglądarce samodzielnie.</translation>
    </message>
    <message>
        <location filename="../src/base/regular_file.h" line="+15"/>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <location filename="../src/files/ini_reader.cpp" line="-31"/>
        <source>Cannot read %1: the file is larger than 1 MB, more than any puzzle description needs</source>
        <translation>Nie można odczytać %1: plik ma więcej niż 1 MB, więcej, niż potrzebuje opis układanki</translation>
    </message>
    <message>
        <location filename="../src/files/puzzle_state.cpp" line="-62"/>
        <source>Cannot read the state file %1: %2</source>
        <translation>Nie można odczytać zapisanej gry %1: %2</translation>
    </message>
    <message>
        <location filename="../src/game/texts.h" line="+12"/>
        <source>Tessarino cannot start: it cannot tell where your home folder is, because neither XDG_DATA_HOME nor HOME is set.

Please start it from the desktop&apos;s menu, or set HOME to your home folder.</source>
        <translation>Tessarino nie może się uruchomić: nie wie, gdzie jest folder domowy, bo nie ustawiono ani XDG_DATA_HOME, ani HOME.

Uruchom grę z menu pulpitu albo ustaw HOME na swój folder domowy.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tessarino cannot start: it cannot make the folder %1 ready, where it keeps your puzzles, settings and help page.

Please check that nothing else of that name is in the way (a file, or a link that leads nowhere), that you may write there, and that the disk is not full. Then start Tessarino again.</source>
        <translation>Tessarino nie może się uruchomić: nie da się przygotować folderu %1, w którym gra trzyma układanki, ustawienia i stronę pomocy.

Sprawdź, czy nic innego o tej nazwie nie stoi na przeszkodzie (plik albo odnośnik, który prowadzi donikąd), czy można tam zapisywać i czy dysk nie jest pełny. Potem uruchom Tessarino jeszcze raz.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tessarino cannot start: it cannot make the link %1 to its own files.

Please check that you may write in that folder and that the disk is not full. Then start Tessarino again.</source>
        <translation>Tessarino nie może się uruchomić: nie da się utworzyć odnośnika %1 do plików gry.

Sprawdź, czy można zapisywać w tym folderze i czy dysk nie jest pełny. Potem uruchom Tessarino jeszcze raz.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino cannot start: its own files are missing from %1.

Please install Tessarino again.</source>
        <translation>Tessarino nie może się uruchomić: w %1 brakuje plików gry.

Zainstaluj Tessarino jeszcze raz.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino cannot start: its folder cannot be made ready.

Please start it from a terminal with the command tessarino to read why.</source>
        <translation>Tessarino nie może się uruchomić: nie da się przygotować folderu gry.

Uruchom grę w terminalu poleceniem tessarino, aby przeczytać dlaczego.</translation>
    </message>
    <message>
        <location filename="../src/toolkit/page_window.h" line="+21"/>
        <source>The help page %1 is too large to be shown: it holds %2 MB, and a help page needs less than %3 MB.

Please put the help page that came with Tessarino back in its place.</source>
        <translation>Strona pomocy %1 jest za duża, żeby ją pokazać: ma %2 MB, a stronie pomocy wystarcza mniej niż %3 MB.

Odłóż na miejsce stronę pomocy, która przyszła z Tessarino.</translation>
    </message>
    <message>
        <location filename="../src/base/picture_batch.cpp" line="+103"/>
        <source>The picture %1 would bring this puzzle&apos;s pictures beyond %2 megapixels to decode, more than a puzzle may use</source>
        <translation>Przez obrazek %1 obrazki tej układanki zajęłyby przy odczycie ponad %2 Mpx, więcej, niż może mieć układanka</translation>
    </message>
    <message>
        <location filename="../src/toolkit/dialog_file_types.cpp" line="+10"/>
        <source>Saved game</source>
        <extracomment>The Type column of the Open and Save As dialogs, for a saved game&apos;s file.</extracomment>
        <translation>Zapisana gra</translation>
    </message>
    <message>
        <location filename="../src/toolkit/puzzle_chooser.cpp" line="+23"/>
        <source>Up one folder</source>
        <translation>Folder wyżej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzles</source>
        <translation>Układanki</translation>
    </message>
    <message>
        <location filename="../src/game/texts.h" line="-90"/>
        <source>Sound</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Cannot write the sound setting file %1: %2</source>
        <translation>Nie można zapisać pliku ustawienia dźwięku %1: %2</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>A new puzzle has come from the Puzzle Maker. This game is not saved. Do you want to save it first?</source>
        <translation>Z kreatora układanek przyszła nowa układanka. Ta gra nie jest zapisana. Chcesz ją najpierw zapisać?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Free software under the licence GPL-3.0-or-later. To learn more, choose %1.</source>
        <translation>Wolne oprogramowanie na licencji GPL-3.0-or-later. Więcej dowiesz się w %1.</translation>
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
Obrazek jest powiększany lub zmniejszany, a gdy jego kształt różni się od
kształtu planszy, przycinany po równo z obu stron, tak by plansza była tak
duża, jak mieści się w 1200 x 600 pikselach gry. Bez --rows, --cols i
--pieces powstaje około %1 kawałków; gdy podano tylko --rows albo --cols,
drugie jest dobierane tak, by kawałki były prawie kwadratowe.

Folder układanki to OUTPUT/NAME. Nazwa w rodzaju &quot;P016 - Merry Xmas&quot; zachowuje
numer w nazwie folderu, a gra pokazuje &quot;Merry Xmas&quot;; znaki, które nie mogą
być w nazwie folderu (&quot;/&quot;, &quot;\&quot;, &quot;:&quot;, znaki sterujące, kropki na początku),
są pomijane, więc folder zawsze leży w OUTPUT.
Bez --output folder trafia do %2,
folderu układanek zainstalowanej gry; wybierz go tam przez Układanka &gt; Nowa układanka...

Przykład:
  tessarino-mkpuzzle --rows 3 --cols 4 --name &quot;Plaża 2025&quot; plaza.jpg
</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>--%1 needs a whole number, not &quot;%2&quot;</source>
        <translation>--%1 wymaga liczby całkowitej, a nie &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--name-lang needs a language and a name, such as de=&quot;Frohe Weihnachten&quot;, not &quot;%1&quot;</source>
        <translation>--name-lang wymaga języka i nazwy, na przykład de=&quot;Frohe Weihnachten&quot;, a nie &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--name-lang gives %1 twice</source>
        <translation>--name-lang podaje %1 dwa razy</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--format must be jpg, png or bmp, not &quot;%1&quot;</source>
        <translation>--format musi mieć wartość jpg, png lub bmp, a nie &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>give the picture to turn into a puzzle</source>
        <translation>podaj obrazek, z którego ma powstać układanka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give one picture only</source>
        <translation>podaj tylko jeden obrazek</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>give either --pieces or --rows and --cols</source>
        <translation>podaj albo --pieces, albo --rows i --cols</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--number must be 0 to 999, not %1</source>
        <translation>--number musi być od 0 do 999, a nie %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the name &quot;%1&quot; leaves nothing to name a folder with</source>
        <translation>z nazwy &quot;%1&quot; nie zostaje nic na nazwę folderu</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--output needs a folder</source>
        <translation>--output wymaga folderu</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The picture to cut into pieces.</source>
        <translation>Obrazek do pocięcia na kawałki.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rows of pieces, 1 to 8.</source>
        <translation>Rzędy kawałków, od 1 do 8.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Columns of pieces, 1 to 15.</source>
        <translation>Kolumny kawałków, od 1 do 15.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About N pieces in all (1 to 120); rows and columns are chosen for nearly square pieces. Default %1.</source>
        <translation>Około N kawałków w sumie (od 1 do 120); rzędy i kolumny są dobierane dla prawie kwadratowych kawałków. Domyślnie %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The puzzle&apos;s name, also its folder&apos;s name (default: the picture&apos;s file name).</source>
        <translation>Nazwa układanki, a zarazem jej folderu (domyślnie: nazwa pliku obrazka).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The puzzle&apos;s name in the language xx (de, fr, ja, ...), shown when the game speaks it, such as de=&quot;Frohe Weihnachten&quot;. Give it once for each language.</source>
        <translation>Nazwa układanki w języku xx (de, fr, ja, ...), pokazywana, gdy gra mówi w tym języku, na przykład de=&quot;Frohe Weihnachten&quot;. Podaj raz dla każdego języka.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Put &quot;Pnnn - &quot; in front of the folder name (0 to 999).</source>
        <translation>Dodaje &quot;Pnnn - &quot; przed nazwą folderu (od 0 do 999).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Picture format of the puzzle&apos;s files: jpg, png or bmp (default jpg).</source>
        <translation>Format obrazków układanki: jpg, png lub bmp (domyślnie jpg).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Folder that receives the puzzle folder (default: the game&apos;s puzzles folder, see below).</source>
        <translation>Folder, do którego trafi folder układanki (domyślnie: folder układanek gry, patrz niżej).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The puzzle&apos;s update note (default: today&apos;s date).</source>
        <translation>Notatka o aktualizacji układanki (domyślnie: dzisiejsza data).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print nothing but errors.</source>
        <translation>Wypisuje tylko błędy.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+38"/>
        <source> (see --help)</source>
        <translation> (patrz --help)</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Made &quot;%1&quot;: %2 x %3 pieces of %4 x %5 pixels in %6</source>
        <translation>Gotowe &quot;%1&quot;: kawałki %2 x %3, każdy %4 x %5 px, w %6</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>Turns a picture (JPEG, HEIC, WebP, PNG, BMP or GIF) into a Tessarino puzzle folder.</source>
        <translation>Zamienia obrazek (JPEG, HEIC, WebP, PNG, BMP lub GIF) w folder układanki Tessarino.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Replace an existing puzzle folder of the same name; only its own files are removed, and a folder holding anything else is left alone.</source>
        <translation>Zastępuje istniejący folder układanki o tej samej nazwie; usuwane są tylko jego własne pliki, a folder, w którym jest coś jeszcze, zostaje nietknięty.</translation>
    </message>
</context>
</TS>
