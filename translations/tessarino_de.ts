<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MakerWindow</name>
    <message>
        <location filename="../tools/maker_window/maker_texts.h" line="+14"/>
        <source>Tessarino Puzzle Maker</source>
        <translation>Tessarino Puzzle-Macher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Choose a picture</source>
        <translation>1. Bild auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open picture...</source>
        <translation>Bild öffnen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>or drop one on this window</source>
        <translation>oder eins auf dieses Fenster ziehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop a photo here, or push &quot;Open picture...&quot; to choose one.</source>
        <translation>Zieh ein Foto hierher oder drück auf „Bild öffnen...“, um eins auszuwählen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>2. Choose the pieces</source>
        <translation>2. Teile auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rows:</source>
        <translation>Reihen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 pieces: %2 rows of %3</source>
        <extracomment>Under the rows and columns: &quot;12 pieces: 3 rows of 4&quot;. Say the count of pieces with %n (it stands for %1) in your plural forms, and the rows (%2) and pieces per row (%3) so that they read right for any number, 1 too.</extracomment>
        <translation>
            <numerusform>%n Teil: %2 × %3</numerusform>
            <numerusform>%n Teile: %2 × %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 piece: the whole picture</source>
        <translation>1 Teil: das ganze Bild</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The shaded parts at the edges are left out.</source>
        <translation>Die schattierten Ränder bleiben weg.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Give it a name</source>
        <translation>3. Namen geben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder: %1</source>
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a name with a letter or digit in it.</source>
        <translation>Gib einen Namen mit mindestens einem Buchstaben oder einer Ziffer ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make puzzle</source>
        <translation>Puzzle machen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play it now</source>
        <translation>Jetzt spielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Making the puzzle...</source>
        <translation>Das Puzzle wird gemacht...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is ready in your puzzles folder.</source>
        <translation>„%1“ ist fertig und liegt in deinem Puzzle-Ordner.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a picture</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; cannot be found. It may have been moved or deleted.</source>
        <translation>„%1“ ist nicht zu finden. Vielleicht wurde es verschoben oder gelöscht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is a folder. Please choose one of the pictures inside it.</source>
        <translation>„%1“ ist ein Ordner. Bitte wähl eines der Bilder darin aus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is not a picture.

Please choose a photo or another picture, such as a JPEG or PNG file.</source>
        <translation>„%1“ ist kein Bild.

Bitte wähl ein Foto oder ein anderes Bild aus, zum Beispiel eine JPEG- oder PNG-Datei.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is a picture, but it is damaged and cannot be read.

Please choose another picture.</source>
        <translation>„%1“ ist ein Bild, aber es ist beschädigt und lässt sich nicht lesen.

Bitte wähl ein anderes Bild aus.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is too large to be made into a puzzle.

Please choose a smaller picture.</source>
        <translation>„%1“ ist zu groß, um daraus ein Puzzle zu machen.

Bitte wähl ein kleineres Bild aus.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace puzzle?</source>
        <translation>Puzzle ersetzen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is already a puzzle called &quot;%1&quot; in your puzzles folder.

Do you want to replace it with the new one?</source>
        <translation>In deinem Puzzle-Ordner gibt es schon ein Puzzle namens „%1“.

Möchtest du es durch das neue ersetzen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is already a folder called &quot;%1&quot; in your puzzles folder, and it is not a puzzle.

Please give the puzzle another name.</source>
        <translation>In deinem Puzzle-Ordner gibt es schon einen Ordner namens „%1“, und er ist kein Puzzle.

Bitte gib dem Puzzle einen anderen Namen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The folder &quot;%1&quot; in your puzzles folder holds other files besides a puzzle, so it is left as it is.

Please give the puzzle another name.</source>
        <translation>Im Ordner „%1“ in deinem Puzzle-Ordner liegen außer dem Puzzle noch andere Dateien, darum bleibt er, wie er ist.

Bitte gib dem Puzzle einen anderen Namen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is not enough room on the disk for the puzzle.

Please make some room, for example by emptying the wastebasket, and push &quot;Make puzzle&quot; again.</source>
        <translation>Auf der Festplatte ist nicht genug Platz für das Puzzle.

Bitte schaff etwas Platz, zum Beispiel indem du den Papierkorb leerst, und drück dann noch einmal auf „Puzzle machen“.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The puzzle could not be made.

%1</source>
        <translation>Das Puzzle konnte nicht gemacht werden.

%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The game could not be started.

Start Tessarino from the menu and choose the puzzle with Puzzle &gt; New. It is in %1.</source>
        <translation>Das Spiel konnte nicht gestartet werden.

Starte Tessarino über das Menü und wähl das Puzzle mit Puzzle &gt; Neues Puzzle ... aus. Es liegt in %1.</translation>
    </message>
    <message>
        <location filename="../tools/maker_window/maker_window.h" line="+38"/>
        <source>Easy</source>
        <extracomment>The levels are buttons a parent pushes to choose how many pieces: Easy is 2 x 3, Medium 4 x 4, Hard 6 x 10, Expert 8 x 15. Each button is about 70 pixels wide.</extracomment>
        <translation>Leicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expert</source>
        <translation>Profi</translation>
    </message>
    <message>
        <location filename="../tools/maker_window/maker_texts.h" line="-20"/>
        <source>There is already a puzzle called &quot;%1&quot; in your puzzles folder. It comes with the game (or is kept in another folder), so it cannot be replaced.

Please give the puzzle another name.</source>
        <translation>In deinem Puzzle-Ordner gibt es schon ein Puzzle namens „%1“. Es gehört zum Spiel (oder liegt in einem anderen Ordner), darum kann es nicht ersetzt werden.

Bitte gib dem Puzzle einen anderen Namen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tessarino Puzzle Maker cannot tell where your puzzles folder is: neither XDG_DATA_HOME nor HOME is set, so it makes no puzzle.

Please start it from the desktop&apos;s menu, or set HOME to your home folder.</source>
        <translation>Der Tessarino Puzzle-Macher weiß nicht, wo dein Puzzle-Ordner ist: Weder XDG_DATA_HOME noch HOME ist gesetzt, darum macht er kein Puzzle.

Bitte starte ihn über das Menü des Desktops, oder setz HOME auf deinen Home-Ordner.</translation>
    </message>
</context>
<context>
    <name>PuzzleMaker</name>
    <message>
        <location filename="../tools/mkpuzzle/puzzle_maker.cpp" line="+68"/>
        <source>cannot write the picture %1</source>
        <translation>das Bild %1 lässt sich nicht schreiben</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the game cannot open the puzzle: %1</source>
        <translation>das Spiel kann das Puzzle nicht öffnen: %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>the game reads the puzzle differently from how it was written</source>
        <translation>das Spiel liest das Puzzle anders, als es geschrieben wurde</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>will not replace %1: its puzzle.ini is not a puzzle description</source>
        <translation>%1 wird nicht ersetzt: seine puzzle.ini ist keine Puzzle-Beschreibung</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>will not replace %1: cannot read %2</source>
        <translation>%1 wird nicht ersetzt: %2 lässt sich nicht lesen</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+10"/>
        <source>will not replace %1: it is not a puzzle folder</source>
        <translation>%1 wird nicht ersetzt: es ist kein Puzzle-Ordner</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>will not replace %1: it holds %2, which is not part of the puzzle; move it away first</source>
        <translation>%1 wird nicht ersetzt: darin liegt %2, das nicht zum Puzzle gehört; räum es zuerst weg</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot move %1 to %2</source>
        <translation>%1 lässt sich nicht nach %2 verschieben</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>a puzzle has 1 to %1 rows, not %2</source>
        <translation>ein Puzzle hat 1 bis %1 Reihen, nicht %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a puzzle has 1 to %1 columns, not %2</source>
        <translation>ein Puzzle hat 1 bis %1 Spalten, nicht %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a puzzle has 1 to %1 pieces, not %2</source>
        <translation>ein Puzzle hat 1 bis %1 Teile, nicht %2</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>%1 already exists; choose another --name or add --replace</source>
        <translation>%1 gibt es schon; wähl einen anderen --name oder gib --replace dazu an</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+10"/>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>cannot write into %1: %2</source>
        <translation>in %1 lässt sich nichts schreiben: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>making %1 x %2 pieces of %3 x %4 pixels</source>
        <translation>mache %1 x %2 Teile mit %3 x %4 Pixeln</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>cut row %1 of %2</source>
        <translation>Reihe %1 von %2 geschnitten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>checking that the game opens it</source>
        <translation>prüfe, ob das Spiel es öffnet</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>will not replace %1: something was put into it meanwhile</source>
        <translation>%1 wird nicht ersetzt: inzwischen ist etwas hineingelegt worden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot move the new puzzle to %1; the old one is kept</source>
        <translation>das neue Puzzle lässt sich nicht nach %1 verschieben; das alte bleibt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>kept files that appeared in the old puzzle folder in %1</source>
        <translation>Dateien, die im alten Puzzle-Ordner aufgetaucht sind, liegen jetzt in %1</translation>
    </message>
    <message>
        <location filename="../tools/mkpuzzle/source_picture.cpp" line="+30"/>
        <source>%1 is not a picture that can be read (%2); give a JPEG, PNG, HEIC, WebP, BMP or GIF file</source>
        <translation>%1 ist kein lesbares Bild (%2); gib eine JPEG-, PNG-, HEIC-, WebP-, BMP- oder GIF-Datei an</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is damaged or incomplete (%2); nothing was made from it</source>
        <translation>%1 ist beschädigt oder unvollständig (%2); es wurde nichts daraus gemacht</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is not a regular file, not a picture file</source>
        <translation>%1 ist keine gewöhnliche Datei und keine Bilddatei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is a folder, not a picture</source>
        <translation>%1 ist ein Ordner, kein Bild</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a named pipe, not a picture file</source>
        <translation>%1 ist eine benannte Pipe, keine Bilddatei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a socket, not a picture file</source>
        <translation>%1 ist ein Socket, keine Bilddatei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a device, not a picture file</source>
        <translation>%1 ist ein Gerät, keine Bilddatei</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+17"/>
        <source>there is no file %1</source>
        <translation>es gibt keine Datei %1</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+17"/>
        <location line="+356"/>
        <source>cannot read %1: %2</source>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <location line="-349"/>
        <source>cannot read %1</source>
        <translation>%1 lässt sich nicht lesen</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>%1 is too large to read: %2 x %3 pixels</source>
        <translation>%1 ist zu groß zum Lesen: %2 x %3 Pixel</translation>
    </message>
    <message>
        <location line="+60"/>
        <location line="+94"/>
        <source>%1 is too large to read</source>
        <translation>%1 ist zu groß zum Lesen</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>no pixels</source>
        <translation>keine Pixel</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>it ends before its picture does</source>
        <translation>die Datei endet vor dem Ende des Bildes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is shorter than its header says</source>
        <translation>die Datei ist kürzer, als ihr Kopf angibt</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>a HEIF kind this system cannot decode</source>
        <translation>eine HEIF-Variante, die dieses System nicht dekodieren kann</translation>
    </message>
    <message>
        <location filename="../tools/mkpuzzle/puzzle_maker.cpp" line="-384"/>
        <source>the disk is full: there is no room for %1</source>
        <translation>die Festplatte ist voll: für %1 ist kein Platz mehr</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>will not replace %1: it is a link to a puzzle kept elsewhere, such as one that comes with the game</source>
        <translation>%1 wird nicht ersetzt: es ist eine Verknüpfung zu einem Puzzle an einem anderen Ort, etwa einem, das zum Spiel gehört</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>%1 is a link to a puzzle kept elsewhere, such as one that comes with the game; choose another --name</source>
        <translation>%1 ist eine Verknüpfung zu einem Puzzle an einem anderen Ort, etwa einem, das zum Spiel gehört; wähl einen anderen --name</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>neither XDG_DATA_HOME nor HOME is set</source>
        <translation>weder XDG_DATA_HOME noch HOME ist gesetzt</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <location filename="../src/toolkit/qt_texts.cpp" line="+56"/>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcut</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <location line="-47"/>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Directory:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files of type:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Choose</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Directory</source>
        <translation>Ordner suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Directory</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List View</source>
        <translation>Liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detail View</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to the parent directory</source>
        <translation>Zum übergeordneten Ordner gehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change to list view mode</source>
        <translation>Zur Listenansicht wechseln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change to detail view mode</source>
        <translation>Zur Detailansicht wechseln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidebar</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List of places and bookmarks</source>
        <translation>Liste der Orte und Lesezeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recent Places</source>
        <translation>Zuletzt besucht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Folder</source>
        <translation>&amp;Neuer Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Willst du „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not delete directory.</source>
        <translation>Der Ordner konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Der Ordner wurde nicht gefunden.
Bitte prüfe, ob der Name des Ordners stimmt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Die Datei wurde nicht gefunden.
Bitte prüfe, ob der Dateiname stimmt.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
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
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <location line="-10"/>
        <source>Show Details...</source>
        <translation>Details einblenden...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Details...</source>
        <translation>Details ausblenden...</translation>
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
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>QSaveFile</name>
    <message>
        <location filename="../src/base/file_replace.cpp" line="+21"/>
        <source>Existing file %1 is not writable</source>
        <translation>In die vorhandene Datei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filename refers to a directory</source>
        <translation>Der Dateiname ist der Name eines Ordners</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <location filename="../src/toolkit/qt_texts.cpp" line="+12"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy &amp;Link Location</source>
        <translation>&amp;Link-Adresse kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../src/base/system_error.cpp" line="+10"/>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No space left on device</source>
        <translation>Kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read-only file system</source>
        <translation>Das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>Ist ein Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>Ist kein Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen von Verknüpfungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
</context>
<context>
    <name>Tessarino</name>
    <message>
        <location filename="../src/base/picture_file.cpp" line="+138"/>
        <source>Unknown picture file extension &quot;%1&quot;: %2</source>
        <translation>Unbekannte Endung einer Bilddatei „%1“: %2</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Picture file not found: %1</source>
        <translation>Bilddatei nicht gefunden: %1</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>The picture %1 claims %2 x %3 pixels, more than a puzzle may use</source>
        <translation>Das Bild %1 gibt %2 x %3 Pixel an, mehr als ein Puzzle haben darf</translation>
    </message>
    <message>
        <location line="-126"/>
        <location line="+111"/>
        <location line="+30"/>
        <source>Cannot read the picture %1 (%2)</source>
        <translation>Das Bild %1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <location filename="../src/files/ini_reader.cpp" line="+46"/>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../src/files/int_text.cpp" line="+66"/>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <location filename="../src/files/piece_id.cpp" line="+29"/>
        <source>Invalid piece id &quot;%1&quot;: no picture can be loaded for it</source>
        <translation>Falsche Teil-Nummer „%1“: Dafür gibt es kein Bild</translation>
    </message>
    <message>
        <location filename="../src/files/puzzle_file.cpp" line="+19"/>
        <source>Invalid configuration file: </source>
        <translation>Fehler in der Puzzle-Beschreibung: </translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Puzzle incompatible with actual application version</source>
        <translation>Dieses Puzzle passt nicht zu dieser Version des Spiels</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid puzzle directory</source>
        <translation>Falscher Puzzle-Ordner</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Puzzle files not found</source>
        <translation>Die Bilder des Puzzles fehlen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid number of puzzle piece rows</source>
        <translation>Falsche Zahl der Reihen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid number of puzzle piece columns</source>
        <translation>Falsche Zahl der Spalten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid puzzle height</source>
        <translation>Falsche Höhe des Puzzles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid puzzle width</source>
        <translation>Falsche Breite des Puzzles</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Default puzzle configuration file not found!</source>
        <translation>Die Beschreibung des Start-Puzzles fehlt!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle configuration file not found!</source>
        <translation>Die Beschreibung des Puzzles fehlt!</translation>
    </message>
    <message>
        <location filename="../src/files/puzzle_state.cpp" line="+53"/>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+15"/>
        <location line="+6"/>
        <source>Access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Read past end of file</source>
        <translation>Die Datei ist zu kurz</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Disk write error</source>
        <translation>Fehler beim Schreiben auf den Datenträger</translation>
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
        <translation>Puzzle: Ostern (12 Teile).</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Puzzle: %1 (%2 pieces).</source>
        <extracomment>The title above the board: the puzzle&apos;s name and its count of pieces. Say the count with %n in the language&apos;s plural forms (%n stands for %2).</extracomment>
        <translation>
            <numerusform>Puzzle: %1 (%n Teil).</numerusform>
            <numerusform>Puzzle: %1 (%n Teile).</numerusform>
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
        <translation>Zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Push the START button to begin...</source>
        <translation>Drück auf START, dann geht es los ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click a puzzle piece to select it for moving (to unselect it, click it again). Then click at the position, where you think, it fits correctly (the piece, that was there, being placed at its old position). You may view the completed puzzle with the SHOW button and restore it as it is now, later.</source>
        <translation>Klick ein Teil an, dann ist es ausgewählt (noch ein Klick, und es ist wieder frei). Dann klick auf den Platz, wo es hingehört: Die beiden Teile tauschen ihre Plätze. Mit ZEIGEN siehst du das ganze Bild, und mit WEITER spielst du danach weiter.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Push RESTORE to restore the puzzle at where you left...</source>
        <translation>Drück auf WEITER, dann spielst du weiter, wo du warst ...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Puzzle</source>
        <extracomment>The first menu of the menu bar: starting, loading, saving a game and leaving.</extracomment>
        <translation>Puzzle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New ...</source>
        <translation>Neues Puzzle ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open ...</source>
        <translation>Spielstand laden ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As ...</source>
        <translation>Spielstand speichern ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update</source>
        <extracomment>A menu of the menu bar whose one item shows where more puzzles come from (the help page&apos;s &quot;More puzzles&quot; part); it updates nothing. Say it as &quot;more&quot; or &quot;get more&quot; reads.</extracomment>
        <translation>Mehr</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puzzle download</source>
        <extracomment>Opens the help page at its &quot;More puzzles&quot; part: how to make a puzzle from a photo and share it. The game itself downloads nothing.</extracomment>
        <translation>Neue Puzzles holen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>State files override</source>
        <extracomment>A submenu of Options: what Save As does when the chosen file (a saved game, a &quot;state file&quot;) already exists. Its three items say it: ask, replace, never replace.</extracomment>
        <translation>Spielstand überschreiben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask before overriding a file</source>
        <translation>Vorher fragen, ob überschrieben wird</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Override files without asking</source>
        <translation>Ohne Fragen überschreiben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never override state files</source>
        <translation>Nie einen Spielstand überschreiben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>State files deletion</source>
        <extracomment>A submenu of Options: what happens to a saved game&apos;s file once Open has put the game back on the board: ask, delete it, never delete it.</extracomment>
        <translation>Spielstand löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask before deleting a file</source>
        <translation>Vorher fragen, ob gelöscht wird</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatically delete files</source>
        <translation>Von selbst löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Never delete state files</source>
        <translation>Nie einen Spielstand löschen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ask for state saving on exit</source>
        <extracomment>A check item of Options: Exit (and the close box) offers to save an unfinished game.</extracomment>
        <translation>Beim Beenden fragen, ob gespeichert wird</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <location line="+100"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>About</source>
        <translation>Über Tessarino</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select puzzle directory</source>
        <translation>Puzzle-Ordner wählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save current puuzle state as</source>
        <extracomment>A &quot;state file&quot; is a saved game (a .tqs file): the board as it stood, to go on with later.</extracomment>
        <translation>Spielstand speichern unter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tessarino state file (.tqs)|*.tqs</source>
        <translation>Tessarino-Spielstand (.tqs)|*.tqs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load puzzle state from file</source>
        <translation>Spielstand laden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tessarino state file|*.tqs|All files|*.*</source>
        <translation>Tessarino-Spielstand|*.tqs|Alle Dateien|*.*</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1 piece</source>
        <translation>1 Teil</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Program error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle &quot;%1&quot; successfully completed!</source>
        <translation>Super! Das Puzzle „%1“ ist fertig!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle state file no more needed. Do you want to delete it?</source>
        <translation>Diesen Spielstand brauchst du nicht mehr. Soll er gelöscht werden?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder of this puzzle has a path longer than 255 bytes, so its state cannot be saved. Please move the puzzle folder to a shorter path.</source>
        <translation>Der Pfad zum Ordner dieses Puzzles ist länger als 255 Bytes, darum kann der Spielstand nicht gespeichert werden. Bitte leg den Puzzle-Ordner an einen Platz mit kürzerem Pfad.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File already exists. Do you want to override it?</source>
        <translation>Diese Datei gibt es schon. Soll sie überschrieben werden?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File already exists. Please, choose another filename!</source>
        <translation>Diese Datei gibt es schon. Bitte wähl einen anderen Namen!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzle state not saved. Do you want to save it before exiting?</source>
        <translation>Dein Spiel ist noch nicht gespeichert. Willst du es vor dem Beenden speichern?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About &quot;Tessarino&quot;</source>
        <translation>Über „Tessarino“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classic puzzle game for kids.<byte value="xd"/>
<byte value="xd"/>
Version %1, made with love by the Tessarino developers, 2025-2026</source>
        <translation>Ein klassisches Puzzlespiel für Kinder.<byte value="xd"/>
<byte value="xd"/>
Version %1, mit Liebe gemacht von den Tessarino-Entwicklern, 2025-2026</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot write the settings file %1: %2</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read the settings file %1: %2</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../src/toolkit/error_guard.h" line="+22"/>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <location filename="../src/game/texts.h" line="+33"/>
        <source>Piece, row %1, column %2</source>
        <translation>Teil, Reihe %1, Spalte %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Piece, row %1, column %2, picked up</source>
        <translation>Teil, Reihe %1, Spalte %2, ausgewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished picture</source>
        <translation>Fertiges Bild</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Marker of the picked-up piece</source>
        <translation>Punkt auf dem ausgewählten Teil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard cursor</source>
        <translation>Tastatur-Rahmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start scrambles the pieces, Show shows the finished picture, Restore brings the game back</source>
        <translation>Start mischt die Teile, Zeigen zeigt das fertige Bild, Weiter bringt das Spiel zurück</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Arrow keys move the keyboard cursor over the pieces, Enter picks up or puts down the piece under it, Escape puts a picked-up piece down</source>
        <translation>Die Pfeiltasten bewegen den Rahmen über die Teile, Enter nimmt das Teil darunter auf oder legt es hin, Esc legt ein ausgewähltes Teil wieder hin</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>The help page cannot be shown: no program could open it, and the file %1 cannot be read.</source>
        <translation>Die Hilfeseite kann nicht gezeigt werden: Kein Programm konnte sie öffnen, und die Datei %1 lässt sich nicht lesen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No web browser could open the page %1. Please open this address in a web browser yourself.</source>
        <translation>Kein Browser konnte die Seite %1 öffnen. Bitte öffne diese Adresse selbst in einem Browser.</translation>
    </message>
    <message>
        <location filename="../src/base/regular_file.h" line="+15"/>
        <source>Not a regular file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../src/files/ini_reader.cpp" line="-31"/>
        <source>Cannot read %1: the file is larger than 1 MB, more than any puzzle description needs</source>
        <translation>%1 kann nicht gelesen werden: Die Datei ist größer als 1 MB, mehr als eine Puzzle-Beschreibung je braucht</translation>
    </message>
    <message>
        <location filename="../src/files/puzzle_state.cpp" line="-62"/>
        <source>Cannot read the state file %1: %2</source>
        <translation>Der Spielstand %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../src/game/texts.h" line="+12"/>
        <source>Tessarino cannot start: it cannot tell where your home folder is, because neither XDG_DATA_HOME nor HOME is set.

Please start it from the desktop&apos;s menu, or set HOME to your home folder.</source>
        <translation>Tessarino kann nicht starten: Es weiß nicht, wo dein Home-Ordner ist, weil weder XDG_DATA_HOME noch HOME gesetzt ist.

Bitte starte es über das Menü des Desktops, oder setz HOME auf deinen Home-Ordner.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tessarino cannot start: it cannot make the folder %1 ready, where it keeps your puzzles, settings and help page.

Please check that nothing else of that name is in the way (a file, or a link that leads nowhere), that you may write there, and that the disk is not full. Then start Tessarino again.</source>
        <translation>Tessarino kann nicht starten: Es kann den Ordner %1 nicht vorbereiten, in dem es deine Puzzles, Einstellungen und die Hilfeseite aufbewahrt.

Bitte sorg dafür, dass dort nichts anderes mit diesem Namen im Weg ist (eine Datei oder eine Verknüpfung, die ins Leere führt), dass du dort schreiben darfst und dass auf der Festplatte noch Platz ist. Dann starte Tessarino noch einmal.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tessarino cannot start: it cannot make the link %1 to its own files.

Please check that you may write in that folder and that the disk is not full. Then start Tessarino again.</source>
        <translation>Tessarino kann nicht starten: Es kann die Verknüpfung %1 zu seinen eigenen Dateien nicht anlegen.

Bitte sorg dafür, dass du in diesem Ordner schreiben darfst und dass auf der Festplatte noch Platz ist. Dann starte Tessarino noch einmal.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino cannot start: its own files are missing from %1.

Please install Tessarino again.</source>
        <translation>Tessarino kann nicht starten: Seine eigenen Dateien fehlen in %1.

Bitte installiere Tessarino noch einmal.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino cannot start: its folder cannot be made ready.

Please start it from a terminal with the command tessarino to read why.</source>
        <translation>Tessarino kann nicht starten: Sein Ordner lässt sich nicht vorbereiten.

Bitte starte es in einem Terminal mit dem Befehl tessarino, um zu lesen, warum.</translation>
    </message>
    <message>
        <location filename="../src/toolkit/page_window.h" line="+21"/>
        <source>The help page %1 is too large to be shown: it holds %2 MB, and a help page needs less than %3 MB.

Please put the help page that came with Tessarino back in its place.</source>
        <translation>Die Hilfeseite %1 ist zu groß, um sie zu zeigen: Sie hat %2 MB, und eine Hilfeseite braucht weniger als %3 MB.

Bitte leg die Hilfeseite, die mit Tessarino gekommen ist, wieder an ihren Platz.</translation>
    </message>
    <message>
        <location filename="../src/base/picture_batch.cpp" line="+103"/>
        <source>The picture %1 would bring this puzzle&apos;s pictures beyond %2 megapixels to decode, more than a puzzle may use</source>
        <translation>Mit dem Bild %1 müssten für dieses Puzzle mehr als %2 Megapixel gelesen werden, mehr als ein Puzzle darf</translation>
    </message>
    <message>
        <location filename="../src/toolkit/dialog_file_types.cpp" line="+10"/>
        <source>Saved game</source>
        <extracomment>The Type column of the Open and Save As dialogs, for a saved game&apos;s file.</extracomment>
        <translation>Spielstand</translation>
    </message>
    <message>
        <location filename="../src/game/texts.h" line="-71"/>
        <source>Play again</source>
        <translation>Noch mal spielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another puzzle</source>
        <translation>Anderes Puzzle</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 pieces</source>
        <extracomment>Below a puzzle&apos;s name in the chooser: its count of pieces (%n stands for %1).</extracomment>
        <translation>
            <numerusform>%n Teil</numerusform>
            <numerusform>%n Teile</numerusform>
        </translation>
    </message>
    <message>
        <location line="+90"/>
        <source>The same puzzle once more, ready to start</source>
        <translation>Dasselbe Puzzle noch einmal, bereit zum Start</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose another puzzle by its picture</source>
        <translation>Ein anderes Puzzle nach seinem Bild aussuchen</translation>
    </message>
    <message>
        <location filename="../src/toolkit/puzzle_chooser.cpp" line="+23"/>
        <source>Up one folder</source>
        <translation>Einen Ordner höher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzles</source>
        <translation>Puzzles</translation>
    </message>
    <message>
        <location filename="../src/game/texts.h" line="-116"/>
        <source>Sound</source>
        <translation>Töne</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Cannot write the sound setting file %1: %2</source>
        <translation>Die Datei der Ton-Einstellung %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>A new puzzle has come from the Puzzle Maker. This game is not saved. Do you want to save it first?</source>
        <translation>Ein neues Puzzle ist aus dem Puzzle-Macher gekommen. Dieses Spiel ist nicht gespeichert. Willst du es vorher speichern?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Free software under the licence GPL-3.0-or-later. To learn more, choose %1.</source>
        <translation>Freie Software unter der Lizenz GPL-3.0-or-later. Mehr erfährst du unter %1.</translation>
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
Das Bild wird so vergrößert oder verkleinert und, wenn seine Form von der des
Bretts abweicht, an beiden Seiten gleich viel beschnitten, dass das Brett so
groß wird, wie es in die 1200 x 600 Pixel des Spiels passt. Ohne --rows,
--cols oder --pieces gibt es etwa %1 Teile; mit nur einem von --rows und
--cols wird das andere so gewählt, dass die Teile fast quadratisch werden.

Der Puzzle-Ordner ist OUTPUT/NAME. Ein Name wie &quot;P016 - Merry Xmas&quot; behält
die Nummer im Ordnernamen, und das Spiel zeigt &quot;Merry Xmas&quot;; Zeichen, die in
keinem Ordnernamen stehen können (&quot;/&quot;, &quot;\&quot;, &quot;:&quot;, Steuerzeichen, Punkte am
Anfang), werden weggelassen, damit der Ordner immer in OUTPUT liegt.
Ohne --output kommt der Ordner nach %2,
in den Puzzle-Ordner des installierten Spiels; dort mit Puzzle &gt; Neues Puzzle ... wählen.

Beispiel:
  tessarino-mkpuzzle --rows 3 --cols 4 --name &quot;Strand 2025&quot; strand.jpg
</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>--%1 needs a whole number, not &quot;%2&quot;</source>
        <translation>--%1 braucht eine ganze Zahl, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--name-lang needs a language and a name, such as de=&quot;Frohe Weihnachten&quot;, not &quot;%1&quot;</source>
        <translation>--name-lang braucht eine Sprache und einen Namen, etwa de=&quot;Frohe Weihnachten&quot;, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--name-lang gives %1 twice</source>
        <translation>--name-lang nennt %1 zweimal</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--format must be jpg, png or bmp, not &quot;%1&quot;</source>
        <translation>--format muss jpg, png oder bmp sein, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>give the picture to turn into a puzzle</source>
        <translation>gib das Bild an, aus dem ein Puzzle werden soll</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give one picture only</source>
        <translation>gib nur ein Bild an</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>give either --pieces or --rows and --cols</source>
        <translation>gib entweder --pieces oder --rows und --cols an</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--number must be 0 to 999, not %1</source>
        <translation>--number muss 0 bis 999 sein, nicht %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the name &quot;%1&quot; leaves nothing to name a folder with</source>
        <translation>vom Namen &quot;%1&quot; bleibt nichts für einen Ordnernamen übrig</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--output needs a folder</source>
        <translation>--output braucht einen Ordner</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The picture to cut into pieces.</source>
        <translation>Das Bild, das in Teile geschnitten wird.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rows of pieces, 1 to 8.</source>
        <translation>Reihen von Teilen, 1 bis 8.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Columns of pieces, 1 to 15.</source>
        <translation>Spalten von Teilen, 1 bis 15.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About N pieces in all (1 to 120); rows and columns are chosen for nearly square pieces. Default %1.</source>
        <translation>Etwa N Teile insgesamt (1 bis 120); Reihen und Spalten werden für fast quadratische Teile gewählt. Vorgabe %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The puzzle&apos;s name, also its folder&apos;s name (default: the picture&apos;s file name).</source>
        <translation>Der Name des Puzzles und seines Ordners (Vorgabe: der Dateiname des Bildes).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The puzzle&apos;s name in the language xx (de, fr, ja, ...), shown when the game speaks it, such as de=&quot;Frohe Weihnachten&quot;. Give it once for each language.</source>
        <translation>Der Name des Puzzles in der Sprache xx (de, fr, ja, ...), den das Spiel zeigt, wenn es diese Sprache spricht, etwa de=&quot;Frohe Weihnachten&quot;. Einmal für jede Sprache angeben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Put &quot;Pnnn - &quot; in front of the folder name (0 to 999).</source>
        <translation>&quot;Pnnn - &quot; vor den Ordnernamen setzen (0 bis 999).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Picture format of the puzzle&apos;s files: jpg, png or bmp (default jpg).</source>
        <translation>Bildformat der Dateien des Puzzles: jpg, png oder bmp (Vorgabe jpg).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Folder that receives the puzzle folder (default: the game&apos;s puzzles folder, see below).</source>
        <translation>Ordner, in den der Puzzle-Ordner kommt (Vorgabe: der Puzzle-Ordner des Spiels, siehe unten).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The puzzle&apos;s update note (default: today&apos;s date).</source>
        <translation>Die Update-Notiz des Puzzles (Vorgabe: das heutige Datum).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print nothing but errors.</source>
        <translation>Nichts außer Fehlern ausgeben.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+38"/>
        <source> (see --help)</source>
        <translation> (siehe --help)</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Made &quot;%1&quot;: %2 x %3 pieces of %4 x %5 pixels in %6</source>
        <translation>&quot;%1&quot; gemacht: %2 x %3 Teile mit %4 x %5 Pixeln in %6</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>Turns a picture (JPEG, HEIC, WebP, PNG, BMP or GIF) into a Tessarino puzzle folder.</source>
        <translation>Macht aus einem Bild (JPEG, HEIC, WebP, PNG, BMP oder GIF) einen Tessarino-Puzzle-Ordner.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Replace an existing puzzle folder of the same name; only its own files are removed, and a folder holding anything else is left alone.</source>
        <translation>Einen vorhandenen Puzzle-Ordner mit demselben Namen ersetzen; nur seine eigenen Dateien werden entfernt, und ein Ordner, in dem noch anderes liegt, bleibt unberührt.</translation>
    </message>
</context>
</TS>
