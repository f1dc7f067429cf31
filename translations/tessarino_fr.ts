<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MakerWindow</name>
    <message>
        <location filename="../tools/maker_window/maker_texts.h" line="+14"/>
        <source>Tessarino Puzzle Maker</source>
        <translation>Fabrique de puzzles Tessarino</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Choose a picture</source>
        <translation>1. Choisir une image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open picture...</source>
        <translation>Ouvrir une image...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>or drop one on this window</source>
        <translation>ou déposez-en une sur cette fenêtre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop a photo here, or push &quot;Open picture...&quot; to choose one.</source>
        <translation>Déposez une photo ici, ou appuyez sur « Ouvrir une image... » pour en choisir une.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>2. Choose the pieces</source>
        <translation>2. Choisir les pièces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rows:</source>
        <translation>Rangées :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns:</source>
        <translation>Colonnes :</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 pieces: %2 rows of %3</source>
        <extracomment>Under the rows and columns: &quot;12 pieces: 3 rows of 4&quot;. Say the count of pieces with %n (it stands for %1) in your plural forms, and the rows (%2) and pieces per row (%3) so that they read right for any number, 1 too.</extracomment>
        <translation>
            <numerusform>%n pièce : %2 × %3</numerusform>
            <numerusform>%n pièces : %2 × %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 piece: the whole picture</source>
        <translation>1 pièce : toute l&apos;image</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The shaded parts at the edges are left out.</source>
        <translation>Les parties grisées sur les bords sont laissées de côté.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Give it a name</source>
        <translation>3. Lui donner un nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder: %1</source>
        <translation>Dossier : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a name with a letter or digit in it.</source>
        <translation>Tapez un nom qui contient au moins une lettre ou un chiffre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make puzzle</source>
        <translation>Créer le puzzle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play it now</source>
        <translation>Jouer maintenant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Making the puzzle...</source>
        <translation>Création du puzzle...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is ready in your puzzles folder.</source>
        <translation>« %1 » est prêt dans votre dossier de puzzles.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; cannot be found. It may have been moved or deleted.</source>
        <translation>« %1 » est introuvable. Il a peut-être été déplacé ou supprimé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is a folder. Please choose one of the pictures inside it.</source>
        <translation>« %1 » est un dossier. Choisissez une des images qu&apos;il contient.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is not a picture.

Please choose a photo or another picture, such as a JPEG or PNG file.</source>
        <translation>« %1 » n&apos;est pas une image.

Choisissez une photo ou une autre image, par exemple un fichier JPEG ou PNG.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is a picture, but it is damaged and cannot be read.

Please choose another picture.</source>
        <translation>« %1 » est une image, mais elle est abîmée et ne peut pas être lue.

Choisissez une autre image.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is too large to be made into a puzzle.

Please choose a smaller picture.</source>
        <translation>L&apos;image « %1 » est trop grande pour en faire un puzzle.

Choisissez une image plus petite.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace puzzle?</source>
        <translation>Remplacer le puzzle ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is already a puzzle called &quot;%1&quot; in your puzzles folder.

Do you want to replace it with the new one?</source>
        <translation>Il y a déjà un puzzle appelé « %1 » dans votre dossier de puzzles.

Voulez-vous le remplacer par le nouveau ?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is already a folder called &quot;%1&quot; in your puzzles folder, and it is not a puzzle.

Please give the puzzle another name.</source>
        <translation>Il y a déjà un dossier appelé « %1 » dans votre dossier de puzzles, et ce n&apos;est pas un puzzle.

Donnez un autre nom au puzzle.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The folder &quot;%1&quot; in your puzzles folder holds other files besides a puzzle, so it is left as it is.

Please give the puzzle another name.</source>
        <translation>Le dossier « %1 » de votre dossier de puzzles contient d&apos;autres fichiers que ceux du puzzle ; il est donc laissé tel quel.

Donnez un autre nom au puzzle.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is not enough room on the disk for the puzzle.

Please make some room, for example by emptying the wastebasket, and push &quot;Make puzzle&quot; again.</source>
        <translation>Il n&apos;y a pas assez de place sur le disque pour le puzzle.

Faites un peu de place, par exemple en vidant la corbeille, puis appuyez de nouveau sur « Créer le puzzle ».</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The puzzle could not be made.

%1</source>
        <translation>Le puzzle n&apos;a pas pu être créé.

%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The game could not be started.

Start Tessarino from the menu and choose the puzzle with Puzzle &gt; New. It is in %1.</source>
        <translation>Le jeu n&apos;a pas pu être lancé.

Lancez Tessarino depuis le menu et choisissez le puzzle avec Puzzle &gt; Nouveau puzzle... Il se trouve dans %1.</translation>
    </message>
    <message>
        <location filename="../tools/maker_window/maker_window.h" line="+38"/>
        <source>Easy</source>
        <extracomment>The levels are buttons a parent pushes to choose how many pieces: Easy is 2 x 3, Medium 4 x 4, Hard 6 x 10, Expert 8 x 15. Each button is about 70 pixels wide.</extracomment>
        <translation>Facile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <location filename="../tools/maker_window/maker_texts.h" line="-20"/>
        <source>There is already a puzzle called &quot;%1&quot; in your puzzles folder. It comes with the game (or is kept in another folder), so it cannot be replaced.

Please give the puzzle another name.</source>
        <translation>Il y a déjà un puzzle appelé « %1 » dans votre dossier de puzzles. Il est fourni avec le jeu (ou rangé dans un autre dossier), il ne peut donc pas être remplacé.

Donnez un autre nom au puzzle.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tessarino Puzzle Maker cannot tell where your puzzles folder is: neither XDG_DATA_HOME nor HOME is set, so it makes no puzzle.

Please start it from the desktop&apos;s menu, or set HOME to your home folder.</source>
        <translation>La Fabrique de puzzles Tessarino ne sait pas où se trouve votre dossier de puzzles : ni XDG_DATA_HOME ni HOME n&apos;est défini, elle ne fait donc aucun puzzle.

Lancez-la depuis le menu du bureau, ou définissez HOME sur votre dossier personnel.</translation>
    </message>
</context>
<context>
    <name>PuzzleMaker</name>
    <message>
        <location filename="../tools/mkpuzzle/puzzle_maker.cpp" line="+68"/>
        <source>cannot write the picture %1</source>
        <translation>impossible d&apos;écrire l&apos;image %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the game cannot open the puzzle: %1</source>
        <translation>le jeu ne peut pas ouvrir le puzzle : %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>the game reads the puzzle differently from how it was written</source>
        <translation>le jeu ne lit pas le puzzle tel qu&apos;il a été écrit</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>will not replace %1: its puzzle.ini is not a puzzle description</source>
        <translation>%1 n&apos;est pas remplacé : son puzzle.ini n&apos;est pas une description du puzzle</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>will not replace %1: cannot read %2</source>
        <translation>%1 n&apos;est pas remplacé : impossible de lire %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+10"/>
        <source>will not replace %1: it is not a puzzle folder</source>
        <translation>%1 n&apos;est pas remplacé : ce n&apos;est pas un dossier de puzzle</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>will not replace %1: it holds %2, which is not part of the puzzle; move it away first</source>
        <translation>%1 n&apos;est pas remplacé : il contient %2, qui ne fait pas partie du puzzle ; déplacez-le d&apos;abord</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot move %1 to %2</source>
        <translation>impossible de déplacer %1 vers %2</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>a puzzle has 1 to %1 rows, not %2</source>
        <translation>un puzzle a de 1 à %1 rangées, pas %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a puzzle has 1 to %1 columns, not %2</source>
        <translation>un puzzle a de 1 à %1 colonnes, pas %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a puzzle has 1 to %1 pieces, not %2</source>
        <translation>un puzzle a de 1 à %1 pièces, pas %2</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>%1 already exists; choose another --name or add --replace</source>
        <translation>%1 existe déjà ; choisissez un autre --name ou ajoutez --replace</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+10"/>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>cannot write into %1: %2</source>
        <translation>impossible d&apos;écrire dans %1 : %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>making %1 x %2 pieces of %3 x %4 pixels</source>
        <translation>fabrication de %1 x %2 pièces de %3 x %4 pixels</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>cut row %1 of %2</source>
        <translation>rangée %1 sur %2 découpée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>checking that the game opens it</source>
        <translation>vérification que le jeu l&apos;ouvre bien</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>will not replace %1: something was put into it meanwhile</source>
        <translation>%1 n&apos;est pas remplacé : quelque chose y a été mis entre-temps</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot move the new puzzle to %1; the old one is kept</source>
        <translation>impossible de déplacer le nouveau puzzle vers %1 ; l&apos;ancien est gardé</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>kept files that appeared in the old puzzle folder in %1</source>
        <translation>les fichiers apparus dans l&apos;ancien dossier du puzzle sont gardés dans %1</translation>
    </message>
    <message>
        <location filename="../tools/mkpuzzle/source_picture.cpp" line="+30"/>
        <source>%1 is not a picture that can be read (%2); give a JPEG, PNG, HEIC, WebP, BMP or GIF file</source>
        <translation>%1 n&apos;est pas une image lisible (%2) ; indiquez un fichier JPEG, PNG, HEIC, WebP, BMP ou GIF</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is damaged or incomplete (%2); nothing was made from it</source>
        <translation>%1 est abîmé ou incomplet (%2) ; rien n&apos;en a été fait</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is not a regular file, not a picture file</source>
        <translation>%1 n&apos;est ni un fichier ordinaire ni un fichier d&apos;image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is a folder, not a picture</source>
        <translation>%1 est un dossier, pas une image</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a named pipe, not a picture file</source>
        <translation>%1 est un tube nommé, pas un fichier d&apos;image</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a socket, not a picture file</source>
        <translation>%1 est une socket, pas un fichier d&apos;image</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a device, not a picture file</source>
        <translation>%1 est un périphérique, pas un fichier d&apos;image</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+17"/>
        <source>there is no file %1</source>
        <translation>le fichier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+17"/>
        <location line="+356"/>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <location line="-349"/>
        <source>cannot read %1</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>%1 is too large to read: %2 x %3 pixels</source>
        <translation>%1 est trop grand pour être lu : %2 x %3 pixels</translation>
    </message>
    <message>
        <location line="+60"/>
        <location line="+94"/>
        <source>%1 is too large to read</source>
        <translation>%1 est trop grand pour être lu</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>no pixels</source>
        <translation>aucun pixel</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>it ends before its picture does</source>
        <translation>le fichier s&apos;arrête avant la fin de l&apos;image</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is shorter than its header says</source>
        <translation>le fichier est plus court que ce qu&apos;annonce son en-tête</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>a HEIF kind this system cannot decode</source>
        <translation>une sorte de HEIF que ce système ne sait pas décoder</translation>
    </message>
    <message>
        <location filename="../tools/mkpuzzle/puzzle_maker.cpp" line="-384"/>
        <source>the disk is full: there is no room for %1</source>
        <translation>le disque est plein : il n&apos;y a plus de place pour %1</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>will not replace %1: it is a link to a puzzle kept elsewhere, such as one that comes with the game</source>
        <translation>%1 n&apos;est pas remplacé : c&apos;est un lien vers un puzzle rangé ailleurs, par exemple un puzzle fourni avec le jeu</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>%1 is a link to a puzzle kept elsewhere, such as one that comes with the game; choose another --name</source>
        <translation>%1 est un lien vers un puzzle rangé ailleurs, par exemple un puzzle fourni avec le jeu ; choisissez un autre --name</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>neither XDG_DATA_HOME nor HOME is set</source>
        <translation>ni XDG_DATA_HOME ni HOME n&apos;est défini</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <location filename="../src/toolkit/qt_texts.cpp" line="+56"/>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <location line="-47"/>
        <source>Look in:</source>
        <translation>Voir dans :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File &amp;name:</source>
        <translation>&amp;Nom de fichier :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Directory:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files of type:</source>
        <translation>Fichiers de type :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Choose</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Directory</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Directory</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create New Folder</source>
        <translation>Créer un nouveau dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List View</source>
        <translation>Vue en liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detail View</source>
        <translation>Vue détaillée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go back</source>
        <translation>Aller à l&apos;élément précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go forward</source>
        <translation>Aller à l&apos;élément suivant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to the parent directory</source>
        <translation>Aller au dossier parent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a New Folder</source>
        <translation>Créer un nouveau dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change to list view mode</source>
        <translation>Afficher la vue en liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change to detail view mode</source>
        <translation>Afficher la vue détaillée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidebar</source>
        <translation>Barre latérale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List of places and bookmarks</source>
        <translation>Liste des emplacements et des favoris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recent Places</source>
        <translation>Emplacements récents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Folder</source>
        <translation>&amp;Nouveau dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>Suppri&amp;mer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show &amp;hidden files</source>
        <translation>Afficher les fic&amp;hiers cachés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Voulez-vous vraiment supprimer « %1 » ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not delete directory.</source>
        <translation>Impossible de supprimer le dossier.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Dossier introuvable.
Veuillez vérifier que le nom du dossier est correct.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Fichier introuvable.
Veuillez vérifier que le nom du fichier est correct.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <location line="+17"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <location line="-10"/>
        <source>Show Details...</source>
        <translation>Afficher les détails...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Details...</source>
        <translation>Masquer les détails...</translation>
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
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>QSaveFile</name>
    <message>
        <location filename="../src/base/file_replace.cpp" line="+21"/>
        <source>Existing file %1 is not writable</source>
        <translation>Le fichier existant %1 n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filename refers to a directory</source>
        <translation>Ce nom de fichier désigne un dossier</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <location filename="../src/toolkit/qt_texts.cpp" line="+12"/>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy &amp;Link Location</source>
        <translation>Copier l&apos;adresse du &amp;lien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../src/base/system_error.cpp" line="+10"/>
        <source>No such file or directory</source>
        <translation>Fichier ou dossier introuvable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No space left on device</source>
        <translation>Plus de place sur le disque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>Ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
</context>
<context>
    <name>Tessarino</name>
    <message>
        <location filename="../src/base/picture_file.cpp" line="+138"/>
        <source>Unknown picture file extension &quot;%1&quot;: %2</source>
        <translation>Extension d&apos;image inconnue « %1 » : %2</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Picture file not found: %1</source>
        <translation>Image introuvable : %1</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>The picture %1 claims %2 x %3 pixels, more than a puzzle may use</source>
        <translation>L&apos;image %1 annonce %2 x %3 pixels, plus qu&apos;un puzzle ne peut en avoir</translation>
    </message>
    <message>
        <location line="-126"/>
        <location line="+111"/>
        <location line="+30"/>
        <source>Cannot read the picture %1 (%2)</source>
        <translation>Impossible de lire l&apos;image %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/files/ini_reader.cpp" line="+46"/>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <location filename="../src/files/int_text.cpp" line="+66"/>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>« %1 » n&apos;est pas un nombre entier valable</translation>
    </message>
    <message>
        <location filename="../src/files/piece_id.cpp" line="+29"/>
        <source>Invalid piece id &quot;%1&quot;: no picture can be loaded for it</source>
        <translation>Numéro de pièce incorrect « %1 » : aucune image ne lui correspond</translation>
    </message>
    <message>
        <location filename="../src/files/puzzle_file.cpp" line="+19"/>
        <source>Invalid configuration file: </source>
        <translation>Erreur dans la description du puzzle : </translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Puzzle incompatible with actual application version</source>
        <translation>Ce puzzle ne va pas avec cette version du jeu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid puzzle directory</source>
        <translation>Mauvais dossier de puzzle</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Puzzle files not found</source>
        <translation>Les images du puzzle sont introuvables</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid number of puzzle piece rows</source>
        <translation>mauvais nombre de rangées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid number of puzzle piece columns</source>
        <translation>mauvais nombre de colonnes</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid puzzle height</source>
        <translation>mauvaise hauteur du puzzle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid puzzle width</source>
        <translation>mauvaise largeur du puzzle</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Default puzzle configuration file not found!</source>
        <translation>La description du puzzle de départ est introuvable !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle configuration file not found!</source>
        <translation>La description du puzzle est introuvable !</translation>
    </message>
    <message>
        <location filename="../src/files/puzzle_state.cpp" line="+53"/>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+15"/>
        <location line="+6"/>
        <source>Access denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Read past end of file</source>
        <translation>Le fichier est trop court</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Disk write error</source>
        <translation>Erreur d&apos;écriture sur le disque</translation>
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
        <translation>Puzzle : Pâques (12 pièces).</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Puzzle: %1 (%2 pieces).</source>
        <extracomment>The title above the board: the puzzle&apos;s name and its count of pieces. Say the count with %n in the language&apos;s plural forms (%n stands for %2).</extracomment>
        <translation>
            <numerusform>Puzzle : %1 (%n pièce).</numerusform>
            <numerusform>Puzzle : %1 (%n pièces).</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Voir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Push the START button to begin...</source>
        <translation>Appuie sur JOUER pour commencer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click a puzzle piece to select it for moving (to unselect it, click it again). Then click at the position, where you think, it fits correctly (the piece, that was there, being placed at its old position). You may view the completed puzzle with the SHOW button and restore it as it is now, later.</source>
        <translation>Clique sur une pièce pour la choisir (clique encore dessus pour la reposer). Puis clique sur la place où elle va : les deux pièces changent de place. Avec VOIR, tu vois toute l&apos;image, puis avec RETOUR tu reviens à ta partie.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Push RESTORE to restore the puzzle at where you left...</source>
        <translation>Appuie sur RETOUR pour continuer là où tu en étais...</translation>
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
        <translation>Nouveau puzzle...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open ...</source>
        <translation>Ouvrir une partie...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As ...</source>
        <translation>Sauvegarder la partie...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update</source>
        <extracomment>A menu of the menu bar whose one item shows where more puzzles come from (the help page&apos;s &quot;More puzzles&quot; part); it updates nothing. Say it as &quot;more&quot; or &quot;get more&quot; reads.</extracomment>
        <translation>Plus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puzzle download</source>
        <extracomment>Opens the help page at its &quot;More puzzles&quot; part: how to make a puzzle from a photo and share it. The game itself downloads nothing.</extracomment>
        <translation>Trouver d&apos;autres puzzles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>State files override</source>
        <extracomment>A submenu of Options: what Save As does when the chosen file (a saved game, a &quot;state file&quot;) already exists. Its three items say it: ask, replace, never replace.</extracomment>
        <translation>Remplacer une partie sauvegardée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask before overriding a file</source>
        <translation>Demander avant de remplacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Override files without asking</source>
        <translation>Remplacer sans demander</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never override state files</source>
        <translation>Ne jamais remplacer une partie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>State files deletion</source>
        <extracomment>A submenu of Options: what happens to a saved game&apos;s file once Open has put the game back on the board: ask, delete it, never delete it.</extracomment>
        <translation>Effacer une partie sauvegardée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask before deleting a file</source>
        <translation>Demander avant d&apos;effacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatically delete files</source>
        <translation>Effacer tout seul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Never delete state files</source>
        <translation>Ne jamais effacer une partie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ask for state saving on exit</source>
        <extracomment>A check item of Options: Exit (and the close box) offers to save an unfinished game.</extracomment>
        <translation>En quittant, proposer de sauvegarder</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <location line="+100"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>About</source>
        <translation>À propos de Tessarino</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select puzzle directory</source>
        <translation>Choisir le dossier du puzzle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save current puuzle state as</source>
        <extracomment>A &quot;state file&quot; is a saved game (a .tqs file): the board as it stood, to go on with later.</extracomment>
        <translation>Sauvegarder la partie sous</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tessarino state file (.tqs)|*.tqs</source>
        <translation>Partie sauvegardée Tessarino (.tqs)|*.tqs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load puzzle state from file</source>
        <translation>Ouvrir une partie sauvegardée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tessarino state file|*.tqs|All files|*.*</source>
        <translation>Partie sauvegardée Tessarino|*.tqs|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another puzzle</source>
        <translation>Un autre puzzle</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 pieces</source>
        <extracomment>Below a puzzle&apos;s name in the chooser: its count of pieces (%n stands for %1).</extracomment>
        <translation>
            <numerusform>%n pièce</numerusform>
            <numerusform>%n pièces</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 piece</source>
        <translation>1 pièce</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Program error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle &quot;%1&quot; successfully completed!</source>
        <translation>Bravo ! Le puzzle « %1 » est terminé !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle state file no more needed. Do you want to delete it?</source>
        <translation>Cette partie sauvegardée ne sert plus. Veux-tu l&apos;effacer ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder of this puzzle has a path longer than 255 bytes, so its state cannot be saved. Please move the puzzle folder to a shorter path.</source>
        <translation>Le chemin du dossier de ce puzzle dépasse 255 octets : la partie ne peut pas être sauvegardée. Déplacez le dossier du puzzle vers un chemin plus court.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File already exists. Do you want to override it?</source>
        <translation>Ce fichier existe déjà. Veux-tu le remplacer ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File already exists. Please, choose another filename!</source>
        <translation>Ce fichier existe déjà. Choisis un autre nom !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzle state not saved. Do you want to save it before exiting?</source>
        <translation>Ta partie n&apos;est pas sauvegardée. Veux-tu la sauvegarder avant de quitter ?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About &quot;Tessarino&quot;</source>
        <translation>À propos de « Tessarino »</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classic puzzle game for kids.<byte value="xd"/>
<byte value="xd"/>
Version %1, made with love by the Tessarino developers, 2025-2026</source>
        <translation>Un jeu de puzzle classique pour les enfants.<byte value="xd"/>
<byte value="xd"/>
Version %1, faite avec amour par l&apos;équipe de Tessarino, 2025-2026</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot write the settings file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier de réglages %1 : %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read the settings file %1: %2</source>
        <translation>Impossible de lire le fichier de réglages %1 : %2</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The same puzzle once more, ready to start</source>
        <translation>Le même puzzle encore une fois, prêt à jouer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose another puzzle by its picture</source>
        <translation>Choisir un autre puzzle d’après son image</translation>
    </message>
    <message>
        <location filename="../src/toolkit/error_guard.h" line="+22"/>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
    <message>
        <location filename="../src/game/texts.h" line="-18"/>
        <source>Piece, row %1, column %2</source>
        <translation>Pièce, rangée %1, colonne %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Piece, row %1, column %2, picked up</source>
        <translation>Pièce, rangée %1, colonne %2, choisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished picture</source>
        <translation>Image finie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Marker of the picked-up piece</source>
        <translation>Point de la pièce choisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard cursor</source>
        <translation>Cadre du clavier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start scrambles the pieces, Show shows the finished picture, Restore brings the game back</source>
        <translation>Jouer mélange les pièces, Voir montre l&apos;image finie, Retour ramène la partie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Arrow keys move the keyboard cursor over the pieces, Enter picks up or puts down the piece under it, Escape puts a picked-up piece down</source>
        <translation>Les flèches déplacent le cadre sur les pièces, Entrée prend ou pose la pièce dessous, Échap repose la pièce choisie</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>The help page cannot be shown: no program could open it, and the file %1 cannot be read.</source>
        <translation>La page d&apos;aide ne peut pas être affichée : aucun programme n&apos;a pu l&apos;ouvrir, et le fichier %1 est illisible.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No web browser could open the page %1. Please open this address in a web browser yourself.</source>
        <translation>Aucun navigateur n&apos;a pu ouvrir la page %1. Ouvrez cette adresse vous-même dans un navigateur.</translation>
    </message>
    <message>
        <location filename="../src/base/regular_file.h" line="+15"/>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../src/files/ini_reader.cpp" line="-31"/>
        <source>Cannot read %1: the file is larger than 1 MB, more than any puzzle description needs</source>
        <translation>Impossible de lire %1 : le fichier dépasse 1 Mo, plus que ne demande une description de puzzle</translation>
    </message>
    <message>
        <location filename="../src/files/puzzle_state.cpp" line="-62"/>
        <source>Cannot read the state file %1: %2</source>
        <translation>Impossible de lire la partie sauvegardée %1 : %2</translation>
    </message>
    <message>
        <location filename="../src/game/texts.h" line="+12"/>
        <source>Tessarino cannot start: it cannot tell where your home folder is, because neither XDG_DATA_HOME nor HOME is set.

Please start it from the desktop&apos;s menu, or set HOME to your home folder.</source>
        <translation>Tessarino ne peut pas démarrer : il ne sait pas où se trouve votre dossier personnel, car ni XDG_DATA_HOME ni HOME n&apos;est défini.

Lancez-le depuis le menu du bureau, ou définissez HOME sur votre dossier personnel.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tessarino cannot start: it cannot make the folder %1 ready, where it keeps your puzzles, settings and help page.

Please check that nothing else of that name is in the way (a file, or a link that leads nowhere), that you may write there, and that the disk is not full. Then start Tessarino again.</source>
        <translation>Tessarino ne peut pas démarrer : il ne peut pas préparer le dossier %1, où il garde vos puzzles, vos réglages et la page d&apos;aide.

Vérifiez que rien d&apos;autre de ce nom ne gêne (un fichier, ou un lien qui ne mène nulle part), que vous pouvez écrire à cet endroit et que le disque n&apos;est pas plein. Puis relancez Tessarino.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tessarino cannot start: it cannot make the link %1 to its own files.

Please check that you may write in that folder and that the disk is not full. Then start Tessarino again.</source>
        <translation>Tessarino ne peut pas démarrer : il ne peut pas créer le lien %1 vers ses propres fichiers.

Vérifiez que vous pouvez écrire dans ce dossier et que le disque n&apos;est pas plein. Puis relancez Tessarino.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino cannot start: its own files are missing from %1.

Please install Tessarino again.</source>
        <translation>Tessarino ne peut pas démarrer : ses propres fichiers manquent dans %1.

Installez Tessarino à nouveau.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino cannot start: its folder cannot be made ready.

Please start it from a terminal with the command tessarino to read why.</source>
        <translation>Tessarino ne peut pas démarrer : son dossier ne peut pas être préparé.

Lancez-le depuis un terminal avec la commande tessarino pour lire pourquoi.</translation>
    </message>
    <message>
        <location filename="../src/toolkit/page_window.h" line="+21"/>
        <source>The help page %1 is too large to be shown: it holds %2 MB, and a help page needs less than %3 MB.

Please put the help page that came with Tessarino back in its place.</source>
        <translation>La page d&apos;aide %1 est trop grande pour être affichée : elle fait %2 Mo, et une page d&apos;aide a besoin de moins de %3 Mo.

Remettez à sa place la page d&apos;aide fournie avec Tessarino.</translation>
    </message>
    <message>
        <location filename="../src/base/picture_batch.cpp" line="+103"/>
        <source>The picture %1 would bring this puzzle&apos;s pictures beyond %2 megapixels to decode, more than a puzzle may use</source>
        <translation>Avec l&apos;image %1, les images de ce puzzle dépasseraient %2 mégapixels à décoder, plus qu&apos;un puzzle ne peut en utiliser</translation>
    </message>
    <message>
        <location filename="../src/toolkit/dialog_file_types.cpp" line="+10"/>
        <source>Saved game</source>
        <extracomment>The Type column of the Open and Save As dialogs, for a saved game&apos;s file.</extracomment>
        <translation>Partie sauvegardée</translation>
    </message>
    <message>
        <location filename="../src/toolkit/puzzle_chooser.cpp" line="+23"/>
        <source>Up one folder</source>
        <translation>Dossier au-dessus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzles</source>
        <translation>Puzzles</translation>
    </message>
    <message>
        <location filename="../src/game/texts.h" line="-90"/>
        <source>Sound</source>
        <translation>Sons</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Cannot write the sound setting file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier du réglage des sons %1 : %2</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>A new puzzle has come from the Puzzle Maker. This game is not saved. Do you want to save it first?</source>
        <translation>Un nouveau puzzle arrive de la fabrique de puzzles. Cette partie n&apos;est pas sauvegardée. Veux-tu la sauvegarder d&apos;abord ?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Free software under the licence GPL-3.0-or-later. To learn more, choose %1.</source>
        <translation>Logiciel libre sous la licence GPL-3.0-or-later. Pour en savoir plus, choisis %1.</translation>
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
L&apos;image est agrandie ou réduite et, si sa forme diffère de celle du plateau,
rognée autant des deux côtés, pour que le plateau soit aussi grand que le
permet la surface de 1200 x 600 pixels du jeu. Sans --rows, --cols ni --pieces,
on obtient environ %1 pièces ; avec seulement --rows ou --cols, l&apos;autre est
choisi pour des pièces presque carrées.

Le dossier du puzzle est OUTPUT/NAME. Un nom comme &quot;P016 - Merry Xmas&quot; garde
le numéro dans le nom du dossier et le jeu affiche &quot;Merry Xmas&quot; ; les caractères
impossibles dans un nom de dossier (&quot;/&quot;, &quot;\&quot;, &quot;:&quot;, caractères de contrôle,
points au début) sont retirés, et le dossier est toujours dans OUTPUT.
Sans --output, le dossier va dans %2,
le dossier des puzzles du jeu installé ; choisissez-le avec Puzzle &gt; Nouveau puzzle...

Exemple :
  tessarino-mkpuzzle --rows 3 --cols 4 --name &quot;Plage 2025&quot; plage.jpg
</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>--%1 needs a whole number, not &quot;%2&quot;</source>
        <translation>--%1 attend un nombre entier, pas &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--name-lang needs a language and a name, such as de=&quot;Frohe Weihnachten&quot;, not &quot;%1&quot;</source>
        <translation>--name-lang attend une langue et un nom, comme de=&quot;Frohe Weihnachten&quot;, pas &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--name-lang gives %1 twice</source>
        <translation>--name-lang donne %1 deux fois</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--format must be jpg, png or bmp, not &quot;%1&quot;</source>
        <translation>--format doit être jpg, png ou bmp, pas &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>give the picture to turn into a puzzle</source>
        <translation>indiquez l&apos;image à transformer en puzzle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give one picture only</source>
        <translation>une seule image, s&apos;il vous plaît</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>give either --pieces or --rows and --cols</source>
        <translation>indiquez soit --pieces, soit --rows et --cols</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--number must be 0 to 999, not %1</source>
        <translation>--number doit aller de 0 à 999, pas %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the name &quot;%1&quot; leaves nothing to name a folder with</source>
        <translation>il ne reste rien du nom &quot;%1&quot; pour nommer un dossier</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--output needs a folder</source>
        <translation>--output attend un dossier</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The picture to cut into pieces.</source>
        <translation>L&apos;image à découper en pièces.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rows of pieces, 1 to 8.</source>
        <translation>Rangées de pièces, de 1 à 8.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Columns of pieces, 1 to 15.</source>
        <translation>Colonnes de pièces, de 1 à 15.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About N pieces in all (1 to 120); rows and columns are chosen for nearly square pieces. Default %1.</source>
        <translation>Environ N pièces en tout (de 1 à 120) ; rangées et colonnes sont choisies pour des pièces presque carrées. Par défaut %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The puzzle&apos;s name, also its folder&apos;s name (default: the picture&apos;s file name).</source>
        <translation>Le nom du puzzle, aussi celui de son dossier (par défaut : le nom du fichier de l&apos;image).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The puzzle&apos;s name in the language xx (de, fr, ja, ...), shown when the game speaks it, such as de=&quot;Frohe Weihnachten&quot;. Give it once for each language.</source>
        <translation>Le nom du puzzle dans la langue xx (de, fr, ja, ...), affiché quand le jeu parle cette langue, comme de=&quot;Frohe Weihnachten&quot;. Une fois par langue.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Put &quot;Pnnn - &quot; in front of the folder name (0 to 999).</source>
        <translation>Met &quot;Pnnn - &quot; devant le nom du dossier (de 0 à 999).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Picture format of the puzzle&apos;s files: jpg, png or bmp (default jpg).</source>
        <translation>Format des images du puzzle : jpg, png ou bmp (par défaut jpg).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Folder that receives the puzzle folder (default: the game&apos;s puzzles folder, see below).</source>
        <translation>Dossier qui reçoit le dossier du puzzle (par défaut : le dossier des puzzles du jeu, voir plus bas).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The puzzle&apos;s update note (default: today&apos;s date).</source>
        <translation>La note de mise à jour du puzzle (par défaut : la date du jour).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print nothing but errors.</source>
        <translation>N&apos;affiche que les erreurs.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+38"/>
        <source> (see --help)</source>
        <translation> (voir --help)</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Made &quot;%1&quot;: %2 x %3 pieces of %4 x %5 pixels in %6</source>
        <translation>&quot;%1&quot; fait : %2 x %3 pièces de %4 x %5 pixels dans %6</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>Turns a picture (JPEG, HEIC, WebP, PNG, BMP or GIF) into a Tessarino puzzle folder.</source>
        <translation>Transforme une image (JPEG, HEIC, WebP, PNG, BMP ou GIF) en dossier de puzzle Tessarino.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Replace an existing puzzle folder of the same name; only its own files are removed, and a folder holding anything else is left alone.</source>
        <translation>Remplace un dossier de puzzle existant du même nom ; seuls ses propres fichiers sont retirés, et un dossier qui contient autre chose est laissé tel quel.</translation>
    </message>
</context>
</TS>
