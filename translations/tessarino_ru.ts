<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>MakerWindow</name>
    <message>
        <location filename="../tools/maker_window/maker_texts.h" line="+14"/>
        <source>Tessarino Puzzle Maker</source>
        <translation>Конструктор пазлов Tessarino</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Choose a picture</source>
        <translation>1. Выберите картинку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open picture...</source>
        <translation>Открыть картинку...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>or drop one on this window</source>
        <translation>или перетащите её в это окно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop a photo here, or push &quot;Open picture...&quot; to choose one.</source>
        <translation>Перетащите сюда фото или нажмите «Открыть картинку...», чтобы выбрать его.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>2. Choose the pieces</source>
        <translation>2. Выберите кусочки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rows:</source>
        <translation>Ряды:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns:</source>
        <translation>Столбцы:</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 pieces: %2 rows of %3</source>
        <extracomment>Under the rows and columns: &quot;12 pieces: 3 rows of 4&quot;. Say the count of pieces with %n (it stands for %1) in your plural forms, and the rows (%2) and pieces per row (%3) so that they read right for any number, 1 too.</extracomment>
        <translation>
            <numerusform>%n кусочек: %2 × %3</numerusform>
            <numerusform>%n кусочка: %2 × %3</numerusform>
            <numerusform>%n кусочков: %2 × %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 piece: the whole picture</source>
        <translation>1 кусочек: вся картинка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The shaded parts at the edges are left out.</source>
        <translation>Затемнённые части по краям не войдут в пазл.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Give it a name</source>
        <translation>3. Придумайте название</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder: %1</source>
        <translation>Папка: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a name with a letter or digit in it.</source>
        <translation>Введите название, в котором есть буква или цифра.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make puzzle</source>
        <translation>Сделать пазл</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play it now</source>
        <translation>Играть сейчас</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Making the puzzle...</source>
        <translation>Пазл создаётся...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is ready in your puzzles folder.</source>
        <translation>Пазл «%1» готов и лежит в папке пазлов.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a picture</source>
        <translation>Выберите картинку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (%1)</source>
        <translation>Картинки (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; cannot be found. It may have been moved or deleted.</source>
        <translation>Не удаётся найти «%1». Возможно, файл перемещён или удалён.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is a folder. Please choose one of the pictures inside it.</source>
        <translation>«%1» — это папка. Выберите одну из картинок в ней.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is not a picture.

Please choose a photo or another picture, such as a JPEG or PNG file.</source>
        <translation>«%1» — не картинка.

Выберите фотографию или другую картинку, например файл JPEG или PNG.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is a picture, but it is damaged and cannot be read.

Please choose another picture.</source>
        <translation>«%1» — картинка, но она повреждена и не читается.

Выберите другую картинку.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is too large to be made into a puzzle.

Please choose a smaller picture.</source>
        <translation>Картинка «%1» слишком большая, чтобы сделать из неё пазл.

Выберите картинку поменьше.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace puzzle?</source>
        <translation>Заменить пазл?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is already a puzzle called &quot;%1&quot; in your puzzles folder.

Do you want to replace it with the new one?</source>
        <translation>В папке пазлов уже есть пазл «%1».

Заменить его новым?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is already a folder called &quot;%1&quot; in your puzzles folder, and it is not a puzzle.

Please give the puzzle another name.</source>
        <translation>В папке пазлов уже есть папка «%1», и это не пазл.

Дайте пазлу другое название.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The folder &quot;%1&quot; in your puzzles folder holds other files besides a puzzle, so it is left as it is.

Please give the puzzle another name.</source>
        <translation>В папке пазлов папка «%1» содержит не только пазл, но и другие файлы, поэтому она остаётся как есть.

Дайте пазлу другое название.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is not enough room on the disk for the puzzle.

Please make some room, for example by emptying the wastebasket, and push &quot;Make puzzle&quot; again.</source>
        <translation>На диске не хватает места для пазла.

Освободите немного места, например очистите корзину, и снова нажмите «Сделать пазл».</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The puzzle could not be made.

%1</source>
        <translation>Не удалось сделать пазл.

%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The game could not be started.

Start Tessarino from the menu and choose the puzzle with Puzzle &gt; New. It is in %1.</source>
        <translation>Не удалось запустить игру.

Запустите Tessarino из меню и выберите пазл через Пазл &gt; Новый пазл. Он лежит в %1.</translation>
    </message>
    <message>
        <location filename="../tools/maker_window/maker_window.h" line="+38"/>
        <source>Easy</source>
        <extracomment>The levels are buttons a parent pushes to choose how many pieces: Easy is 2 x 3, Medium 4 x 4, Hard 6 x 10, Expert 8 x 15. Each button is about 70 pixels wide.</extracomment>
        <translation>Лёгкий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard</source>
        <translation>Трудный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expert</source>
        <translation>Мастер</translation>
    </message>
    <message>
        <location filename="../tools/maker_window/maker_texts.h" line="-20"/>
        <source>There is already a puzzle called &quot;%1&quot; in your puzzles folder. It comes with the game (or is kept in another folder), so it cannot be replaced.

Please give the puzzle another name.</source>
        <translation>В папке пазлов уже есть пазл «%1». Он входит в игру (или лежит в другой папке), поэтому его нельзя заменить.

Дайте пазлу другое название.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tessarino Puzzle Maker cannot tell where your puzzles folder is: neither XDG_DATA_HOME nor HOME is set, so it makes no puzzle.

Please start it from the desktop&apos;s menu, or set HOME to your home folder.</source>
        <translation>Конструктор пазлов Tessarino не знает, где ваша папка пазлов: не задана ни XDG_DATA_HOME, ни HOME, поэтому он не делает пазл.

Запустите его из меню рабочего стола или задайте в HOME вашу домашнюю папку.</translation>
    </message>
</context>
<context>
    <name>PuzzleMaker</name>
    <message>
        <location filename="../tools/mkpuzzle/puzzle_maker.cpp" line="+68"/>
        <source>cannot write the picture %1</source>
        <translation>не удаётся записать картинку %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the game cannot open the puzzle: %1</source>
        <translation>игра не может открыть пазл: %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>the game reads the puzzle differently from how it was written</source>
        <translation>игра читает пазл не так, как он был записан</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>will not replace %1: its puzzle.ini is not a puzzle description</source>
        <translation>%1 остаётся как есть: puzzle.ini в этой папке — не описание пазла</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>will not replace %1: cannot read %2</source>
        <translation>%1 остаётся как есть: не удаётся прочитать %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+10"/>
        <source>will not replace %1: it is not a puzzle folder</source>
        <translation>%1 остаётся как есть: это не папка пазла</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>will not replace %1: it holds %2, which is not part of the puzzle; move it away first</source>
        <translation>%1 остаётся как есть: в папке есть %2, а это не часть пазла; сначала уберите это оттуда</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot move %1 to %2</source>
        <translation>не удаётся переместить %1 в %2</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>a puzzle has 1 to %1 rows, not %2</source>
        <translation>в пазле от 1 до %1 рядов, а не %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a puzzle has 1 to %1 columns, not %2</source>
        <translation>в пазле от 1 до %1 столбцов, а не %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a puzzle has 1 to %1 pieces, not %2</source>
        <translation>в пазле от 1 до %1 кусочков, а не %2</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>%1 already exists; choose another --name or add --replace</source>
        <translation>%1 уже существует; укажите другое --name или добавьте --replace</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+10"/>
        <source>cannot make the folder %1</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>cannot write into %1: %2</source>
        <translation>не удаётся записать в %1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>making %1 x %2 pieces of %3 x %4 pixels</source>
        <translation>режу картинку на кусочки %1 x %2, каждый %3 x %4 пикс.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>cut row %1 of %2</source>
        <translation>разрезан ряд %1 из %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>checking that the game opens it</source>
        <translation>проверяю, открывает ли игра этот пазл</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>will not replace %1: something was put into it meanwhile</source>
        <translation>%1 остаётся как есть: за это время в папку что-то положили</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot move the new puzzle to %1; the old one is kept</source>
        <translation>не удаётся переместить новый пазл в %1; старый остаётся как есть</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>kept files that appeared in the old puzzle folder in %1</source>
        <translation>файлы, которые появились в старой папке пазла, сохранены в %1</translation>
    </message>
    <message>
        <location filename="../tools/mkpuzzle/source_picture.cpp" line="+30"/>
        <source>%1 is not a picture that can be read (%2); give a JPEG, PNG, HEIC, WebP, BMP or GIF file</source>
        <translation>%1 не удаётся прочитать как картинку (%2); укажите файл JPEG, PNG, HEIC, WebP, BMP или GIF</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is damaged or incomplete (%2); nothing was made from it</source>
        <translation>файл %1 повреждён или записан не до конца (%2); из него ничего не сделано</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is not a regular file, not a picture file</source>
        <translation>%1 — не обычный файл и не файл картинки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is a folder, not a picture</source>
        <translation>%1 — это папка, а не картинка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a named pipe, not a picture file</source>
        <translation>%1 — это именованный канал, а не файл картинки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a socket, not a picture file</source>
        <translation>%1 — это сокет, а не файл картинки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a device, not a picture file</source>
        <translation>%1 — это устройство, а не файл картинки</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+17"/>
        <source>there is no file %1</source>
        <translation>нет файла %1</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+17"/>
        <location line="+356"/>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <location line="-349"/>
        <source>cannot read %1</source>
        <translation>не удаётся прочитать %1</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>%1 is too large to read: %2 x %3 pixels</source>
        <translation>картинка %1 слишком большая, чтобы её прочитать: %2 x %3 пикс.</translation>
    </message>
    <message>
        <location line="+60"/>
        <location line="+94"/>
        <source>%1 is too large to read</source>
        <translation>картинка %1 слишком большая, чтобы её прочитать</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>no pixels</source>
        <translation>нет пикселей</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>it ends before its picture does</source>
        <translation>файл кончается раньше картинки</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is shorter than its header says</source>
        <translation>файл короче, чем сказано в его заголовке</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>a HEIF kind this system cannot decode</source>
        <translation>вид HEIF, который эта система не умеет декодировать</translation>
    </message>
    <message>
        <location filename="../tools/mkpuzzle/puzzle_maker.cpp" line="-384"/>
        <source>the disk is full: there is no room for %1</source>
        <translation>диск заполнен: для %1 нет места</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>will not replace %1: it is a link to a puzzle kept elsewhere, such as one that comes with the game</source>
        <translation>%1 остаётся как есть: это ссылка на пазл, который лежит в другом месте, например на пазл, входящий в игру</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>%1 is a link to a puzzle kept elsewhere, such as one that comes with the game; choose another --name</source>
        <translation>%1 — ссылка на пазл, который лежит в другом месте, например на пазл, входящий в игру; выберите другое --name</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>neither XDG_DATA_HOME nor HOME is set</source>
        <translation>не задана ни XDG_DATA_HOME, ни HOME</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <location filename="../src/toolkit/qt_texts.cpp" line="+56"/>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcut</source>
        <translation>Ярлык</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <location line="-47"/>
        <source>Look in:</source>
        <translation>Перейти к:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File &amp;name:</source>
        <translation>&amp;Имя файла:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Directory:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files of type:</source>
        <translation>Типы файлов:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Choose</source>
        <translation>&amp;Выбрать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Directory</source>
        <translation>Найти папку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Directory</source>
        <translation>Родительская папка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create New Folder</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List View</source>
        <translation>Список</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detail View</source>
        <translation>Подробный вид</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to the parent directory</source>
        <translation>Перейти в родительскую папку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a New Folder</source>
        <translation>Создать новую папку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change to list view mode</source>
        <translation>Переключить в режим списка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change to detail view mode</source>
        <translation>Переключить в подробный режим</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidebar</source>
        <translation>Боковая панель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List of places and bookmarks</source>
        <translation>Места и закладки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recent Places</source>
        <translation>Недавние места</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Folder</source>
        <translation>&amp;Новая папка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>&amp;Переименовать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show &amp;hidden files</source>
        <translation>Показать ск&amp;рытые файлы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Действительно удалить «%1»?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not delete directory.</source>
        <translation>Не удалось удалить папку.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Папка не найдена.
Проверьте, правильно ли указано имя папки.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Файл не найден.
Проверьте, правильно ли указано имя файла.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <location line="+17"/>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить действие</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить действие</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <location line="-10"/>
        <source>Show Details...</source>
        <translation>Показать подробности...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Details...</source>
        <translation>Скрыть подробности...</translation>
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
        <translation>&amp;Да</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>QSaveFile</name>
    <message>
        <location filename="../src/base/file_replace.cpp" line="+21"/>
        <source>Existing file %1 is not writable</source>
        <translation>Существующий файл «%1» защищён от записи</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filename refers to a directory</source>
        <translation>Имя файла указывает на папку</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <location filename="../src/toolkit/qt_texts.cpp" line="+12"/>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy &amp;Link Location</source>
        <translation>Скопировать &amp;адрес ссылки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../src/base/system_error.cpp" line="+10"/>
        <source>No such file or directory</source>
        <translation>Нет такого файла или папки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Permission denied</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No space left on device</source>
        <translation>На диске не осталось места</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read-only file system</source>
        <translation>Файловая система только для чтения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>Это папка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>Это не папка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many levels of symbolic links</source>
        <translation>Слишком много уровней символических ссылок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>Ошибка ввода-вывода</translation>
    </message>
</context>
<context>
    <name>Tessarino</name>
    <message>
        <location filename="../src/base/picture_file.cpp" line="+138"/>
        <source>Unknown picture file extension &quot;%1&quot;: %2</source>
        <translation>Неизвестное расширение картинки «%1»: %2</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Picture file not found: %1</source>
        <translation>Картинка не найдена: %1</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>The picture %1 claims %2 x %3 pixels, more than a puzzle may use</source>
        <translation>Картинка %1 заявляет размер %2 x %3 пикс. — больше, чем можно для пазла</translation>
    </message>
    <message>
        <location line="-126"/>
        <location line="+111"/>
        <location line="+30"/>
        <source>Cannot read the picture %1 (%2)</source>
        <translation>Не удаётся прочитать картинку %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/files/ini_reader.cpp" line="+46"/>
        <source>Cannot open %1: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <location filename="../src/files/int_text.cpp" line="+66"/>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>«%1» — не целое число</translation>
    </message>
    <message>
        <location filename="../src/files/piece_id.cpp" line="+29"/>
        <source>Invalid piece id &quot;%1&quot;: no picture can be loaded for it</source>
        <translation>Неверный номер кусочка «%1»: для него нет картинки</translation>
    </message>
    <message>
        <location filename="../src/files/puzzle_file.cpp" line="+19"/>
        <source>Invalid configuration file: </source>
        <translation>Ошибка в описании пазла: </translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Puzzle incompatible with actual application version</source>
        <translation>Этот пазл не подходит для этой версии игры</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid puzzle directory</source>
        <translation>Неверная папка пазла</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Puzzle files not found</source>
        <translation>Картинки пазла не найдены</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid number of puzzle piece rows</source>
        <translation>неверное число рядов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid number of puzzle piece columns</source>
        <translation>неверное число столбцов</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid puzzle height</source>
        <translation>неверная высота пазла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid puzzle width</source>
        <translation>неверная ширина пазла</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Default puzzle configuration file not found!</source>
        <translation>Описание стартового пазла не найдено!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle configuration file not found!</source>
        <translation>Описание пазла не найдено!</translation>
    </message>
    <message>
        <location filename="../src/files/puzzle_state.cpp" line="+53"/>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+15"/>
        <location line="+6"/>
        <source>Access denied</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Read past end of file</source>
        <translation>Файл слишком короткий</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Path not found</source>
        <translation>Путь не найден</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Disk write error</source>
        <translation>Ошибка записи на диск</translation>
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
        <translation>Пазл: Пасха (12 кусочков).</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Puzzle: %1 (%2 pieces).</source>
        <extracomment>The title above the board: the puzzle&apos;s name and its count of pieces. Say the count with %n in the language&apos;s plural forms (%n stands for %2).</extracomment>
        <translation>
            <numerusform>Пазл: %1 (%n кусочек).</numerusform>
            <numerusform>Пазл: %1 (%n кусочка).</numerusform>
            <numerusform>Пазл: %1 (%n кусочков).</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore</source>
        <translation>Дальше</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Push the START button to begin...</source>
        <translation>Нажми СТАРТ, чтобы начать...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click a puzzle piece to select it for moving (to unselect it, click it again). Then click at the position, where you think, it fits correctly (the piece, that was there, being placed at its old position). You may view the completed puzzle with the SHOW button and restore it as it is now, later.</source>
        <translation>Нажми на кусочек, чтобы выбрать его (нажми ещё раз, чтобы отпустить). Потом нажми на место, где он должен быть: два кусочка поменяются местами. Кнопка ПОКАЗАТЬ покажет всю картинку, а кнопка ДАЛЬШЕ вернёт тебя в игру.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Push RESTORE to restore the puzzle at where you left...</source>
        <translation>Нажми ДАЛЬШЕ, чтобы играть дальше с того же места...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Puzzle</source>
        <extracomment>The first menu of the menu bar: starting, loading, saving a game and leaving.</extracomment>
        <translation>Пазл</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New ...</source>
        <translation>Новый пазл...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open ...</source>
        <translation>Загрузить игру...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As ...</source>
        <translation>Сохранить игру...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update</source>
        <extracomment>A menu of the menu bar whose one item shows where more puzzles come from (the help page&apos;s &quot;More puzzles&quot; part); it updates nothing. Say it as &quot;more&quot; or &quot;get more&quot; reads.</extracomment>
        <translation>Ещё</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puzzle download</source>
        <extracomment>Opens the help page at its &quot;More puzzles&quot; part: how to make a puzzle from a photo and share it. The game itself downloads nothing.</extracomment>
        <translation>Скачать пазлы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>State files override</source>
        <extracomment>A submenu of Options: what Save As does when the chosen file (a saved game, a &quot;state file&quot;) already exists. Its three items say it: ask, replace, never replace.</extracomment>
        <translation>Замена сохранённых игр</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask before overriding a file</source>
        <translation>Спрашивать перед заменой</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Override files without asking</source>
        <translation>Заменять без вопросов</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never override state files</source>
        <translation>Никогда не заменять сохранённую игру</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>State files deletion</source>
        <extracomment>A submenu of Options: what happens to a saved game&apos;s file once Open has put the game back on the board: ask, delete it, never delete it.</extracomment>
        <translation>Удаление сохранённых игр</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask before deleting a file</source>
        <translation>Спрашивать перед удалением</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatically delete files</source>
        <translation>Удалять сразу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Never delete state files</source>
        <translation>Никогда не удалять сохранённую игру</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ask for state saving on exit</source>
        <extracomment>A check item of Options: Exit (and the close box) offers to save an unfinished game.</extracomment>
        <translation>При выходе спрашивать о сохранении</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <location line="+100"/>
        <source>Help</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>About</source>
        <translation>Об игре Tessarino</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select puzzle directory</source>
        <translation>Выбери папку с пазлом</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save current puuzle state as</source>
        <extracomment>A &quot;state file&quot; is a saved game (a .tqs file): the board as it stood, to go on with later.</extracomment>
        <translation>Сохранить игру как</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tessarino state file (.tqs)|*.tqs</source>
        <translation>Сохранённая игра Tessarino (.tqs)|*.tqs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load puzzle state from file</source>
        <translation>Загрузить сохранённую игру</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tessarino state file|*.tqs|All files|*.*</source>
        <translation>Сохранённая игра Tessarino|*.tqs|Все файлы|*.*</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1 piece</source>
        <translation>1 кусочек</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Program error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle &quot;%1&quot; successfully completed!</source>
        <translation>Молодец! Пазл «%1» собран!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle state file no more needed. Do you want to delete it?</source>
        <translation>Эта сохранённая игра больше не нужна. Удалить её?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder of this puzzle has a path longer than 255 bytes, so its state cannot be saved. Please move the puzzle folder to a shorter path.</source>
        <translation>Путь к папке этого пазла длиннее 255 байт, поэтому игру нельзя сохранить. Переместите папку пазла туда, где путь короче.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File already exists. Do you want to override it?</source>
        <translation>Такой файл уже есть. Заменить его?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File already exists. Please, choose another filename!</source>
        <translation>Такой файл уже есть. Выбери другое имя!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzle state not saved. Do you want to save it before exiting?</source>
        <translation>Игра не сохранена. Сохранить её перед выходом?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About &quot;Tessarino&quot;</source>
        <translation>Об игре «Tessarino»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classic puzzle game for kids.<byte value="xd"/>
<byte value="xd"/>
Version %1, made with love by the Tessarino developers, 2025-2026</source>
        <translation>Классическая игра-пазл для детей.<byte value="xd"/>
<byte value="xd"/>
Версия %1. Игру с любовью сделали разработчики Tessarino, 2025-2026</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot write the settings file %1: %2</source>
        <translation>Не удаётся записать файл настроек %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read the settings file %1: %2</source>
        <translation>Не удаётся прочитать файл настроек %1: %2</translation>
    </message>
    <message>
        <location filename="../src/toolkit/error_guard.h" line="+22"/>
        <source>Unexpected error</source>
        <translation>Неожиданная ошибка</translation>
    </message>
    <message>
        <location filename="../src/game/texts.h" line="+33"/>
        <source>Piece, row %1, column %2</source>
        <translation>Кусочек, ряд %1, столбец %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Piece, row %1, column %2, picked up</source>
        <translation>Кусочек, ряд %1, столбец %2, выбран</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished picture</source>
        <translation>Готовая картинка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Marker of the picked-up piece</source>
        <translation>Точка на выбранном кусочке</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard cursor</source>
        <translation>Рамка клавиатуры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start scrambles the pieces, Show shows the finished picture, Restore brings the game back</source>
        <translation>Старт перемешивает кусочки, Показать показывает готовую картинку, Дальше возвращает игру</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Arrow keys move the keyboard cursor over the pieces, Enter picks up or puts down the piece under it, Escape puts a picked-up piece down</source>
        <translation>Стрелки двигают рамку по кусочкам, Enter выбирает или отпускает кусочек под ней, Esc отпускает выбранный кусочек</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>The help page cannot be shown: no program could open it, and the file %1 cannot be read.</source>
        <translation>Страницу помощи нельзя показать: ни одна программа не смогла её открыть, а файл %1 не читается.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No web browser could open the page %1. Please open this address in a web browser yourself.</source>
        <translation>Ни один браузер не смог открыть страницу %1. Откройте этот адрес в браузере сами.</translation>
    </message>
    <message>
        <location filename="../src/base/regular_file.h" line="+15"/>
        <source>Not a regular file</source>
        <translation>Это не обычный файл</translation>
    </message>
    <message>
        <location filename="../src/files/ini_reader.cpp" line="-31"/>
        <source>Cannot read %1: the file is larger than 1 MB, more than any puzzle description needs</source>
        <translation>Не удаётся прочитать %1: файл больше 1 МБ, а описанию пазла столько никогда не нужно</translation>
    </message>
    <message>
        <location filename="../src/files/puzzle_state.cpp" line="-62"/>
        <source>Cannot read the state file %1: %2</source>
        <translation>Не удаётся прочитать сохранённую игру %1: %2</translation>
    </message>
    <message>
        <location filename="../src/game/texts.h" line="+12"/>
        <source>Tessarino cannot start: it cannot tell where your home folder is, because neither XDG_DATA_HOME nor HOME is set.

Please start it from the desktop&apos;s menu, or set HOME to your home folder.</source>
        <translation>Tessarino не может запуститься: игра не знает, где ваша домашняя папка, потому что не задана ни XDG_DATA_HOME, ни HOME.

Запустите игру из меню рабочего стола или задайте в HOME вашу домашнюю папку.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tessarino cannot start: it cannot make the folder %1 ready, where it keeps your puzzles, settings and help page.

Please check that nothing else of that name is in the way (a file, or a link that leads nowhere), that you may write there, and that the disk is not full. Then start Tessarino again.</source>
        <translation>Tessarino не может запуститься: не удаётся подготовить папку %1, где игра хранит ваши пазлы, настройки и страницу помощи.

Проверьте, что там не мешает ничто другое с этим именем (файл или ссылка, которая никуда не ведёт), что туда можно записывать и что диск не заполнен. Потом запустите Tessarino ещё раз.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tessarino cannot start: it cannot make the link %1 to its own files.

Please check that you may write in that folder and that the disk is not full. Then start Tessarino again.</source>
        <translation>Tessarino не может запуститься: не удаётся создать ссылку %1 на файлы игры.

Проверьте, что в эту папку можно записывать и что диск не заполнен. Потом запустите Tessarino ещё раз.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino cannot start: its own files are missing from %1.

Please install Tessarino again.</source>
        <translation>Tessarino не может запуститься: в %1 нет файлов игры.

Установите Tessarino ещё раз.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino cannot start: its folder cannot be made ready.

Please start it from a terminal with the command tessarino to read why.</source>
        <translation>Tessarino не может запуститься: не удаётся подготовить папку игры.

Запустите игру в терминале командой tessarino, чтобы прочитать, почему.</translation>
    </message>
    <message>
        <location filename="../src/toolkit/page_window.h" line="+21"/>
        <source>The help page %1 is too large to be shown: it holds %2 MB, and a help page needs less than %3 MB.

Please put the help page that came with Tessarino back in its place.</source>
        <translation>Страница помощи %1 слишком большая, чтобы её показать: в ней %2 МБ, а странице помощи нужно меньше %3 МБ.

Верните на место страницу помощи, которая была установлена вместе с Tessarino.</translation>
    </message>
    <message>
        <location filename="../src/base/picture_batch.cpp" line="+103"/>
        <source>The picture %1 would bring this puzzle&apos;s pictures beyond %2 megapixels to decode, more than a puzzle may use</source>
        <translation>С картинкой %1 картинки этого пазла заняли бы при чтении больше %2 Мп — больше, чем можно одному пазлу</translation>
    </message>
    <message>
        <location filename="../src/toolkit/dialog_file_types.cpp" line="+10"/>
        <source>Saved game</source>
        <extracomment>The Type column of the Open and Save As dialogs, for a saved game&apos;s file.</extracomment>
        <translation>Сохранённая игра</translation>
    </message>
    <message>
        <location filename="../src/game/texts.h" line="-71"/>
        <source>Play again</source>
        <translation>Ещё раз</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another puzzle</source>
        <translation>Другой пазл</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 pieces</source>
        <extracomment>Below a puzzle&apos;s name in the chooser: its count of pieces (%n stands for %1).</extracomment>
        <translation>
            <numerusform>%n кусочек</numerusform>
            <numerusform>%n кусочка</numerusform>
            <numerusform>%n кусочков</numerusform>
        </translation>
    </message>
    <message>
        <location line="+90"/>
        <source>The same puzzle once more, ready to start</source>
        <translation>Тот же пазл ещё раз, можно начинать</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose another puzzle by its picture</source>
        <translation>Выбрать другой пазл по картинке</translation>
    </message>
    <message>
        <location filename="../src/toolkit/puzzle_chooser.cpp" line="+23"/>
        <source>Up one folder</source>
        <translation>Папка выше</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzles</source>
        <translation>Пазлы</translation>
    </message>
    <message>
        <location filename="../src/game/texts.h" line="-116"/>
        <source>Sound</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Cannot write the sound setting file %1: %2</source>
        <translation>Не удаётся записать файл настройки звука %1: %2</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>A new puzzle has come from the Puzzle Maker. This game is not saved. Do you want to save it first?</source>
        <translation>Из конструктора пазлов пришёл новый пазл. Эта игра не сохранена. Сохранить её сначала?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Free software under the licence GPL-3.0-or-later. To learn more, choose %1.</source>
        <translation>Свободная программа под лицензией GPL-3.0-or-later. Узнать больше: %1.</translation>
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
Картинка увеличивается или уменьшается и, если её форма отличается от формы
поля, поровну обрезается с двух сторон, чтобы поле было таким большим, как
помещается в 1200 x 600 пикселей игры. Без --rows, --cols и --pieces
получается около %1 кусочков; если задано только --rows или --cols, второе
выбирается так, чтобы кусочки были почти квадратными.

Папка пазла — OUTPUT/NAME. Имя вида &quot;P016 - Merry Xmas&quot; оставляет номер в
имени папки, а игра показывает &quot;Merry Xmas&quot;; символы, которых не может быть в
имени папки (&quot;/&quot;, &quot;\&quot;, &quot;:&quot;, управляющие символы, точки в начале), опускаются,
так что папка всегда лежит внутри OUTPUT.
Без --output папка попадает в %2,
папку пазлов установленной игры; выберите её там через Пазл &gt; Новый пазл...

Пример:
  tessarino-mkpuzzle --rows 3 --cols 4 --name &quot;Пляж 2025&quot; beach.jpg
</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>--%1 needs a whole number, not &quot;%2&quot;</source>
        <translation>--%1 требует целого числа, а не &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--name-lang needs a language and a name, such as de=&quot;Frohe Weihnachten&quot;, not &quot;%1&quot;</source>
        <translation>--name-lang требует язык и имя, например de=&quot;Frohe Weihnachten&quot;, а не &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--name-lang gives %1 twice</source>
        <translation>--name-lang задаёт %1 дважды</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--format must be jpg, png or bmp, not &quot;%1&quot;</source>
        <translation>--format должен быть jpg, png или bmp, а не &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>give the picture to turn into a puzzle</source>
        <translation>укажите картинку, из которой сделать пазл</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give one picture only</source>
        <translation>укажите только одну картинку</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>give either --pieces or --rows and --cols</source>
        <translation>укажите либо --pieces, либо --rows и --cols</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--number must be 0 to 999, not %1</source>
        <translation>--number должен быть от 0 до 999, а не %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the name &quot;%1&quot; leaves nothing to name a folder with</source>
        <translation>от имени &quot;%1&quot; не остаётся ничего для имени папки</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--output needs a folder</source>
        <translation>--output требует папку</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The picture to cut into pieces.</source>
        <translation>Картинка, которую нужно разрезать на кусочки.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rows of pieces, 1 to 8.</source>
        <translation>Ряды кусочков, от 1 до 8.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Columns of pieces, 1 to 15.</source>
        <translation>Столбцы кусочков, от 1 до 15.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About N pieces in all (1 to 120); rows and columns are chosen for nearly square pieces. Default %1.</source>
        <translation>Около N кусочков всего (от 1 до 120); ряды и столбцы выбираются для почти квадратных кусочков. По умолчанию %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The puzzle&apos;s name, also its folder&apos;s name (default: the picture&apos;s file name).</source>
        <translation>Имя пазла, оно же имя его папки (по умолчанию: имя файла картинки).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The puzzle&apos;s name in the language xx (de, fr, ja, ...), shown when the game speaks it, such as de=&quot;Frohe Weihnachten&quot;. Give it once for each language.</source>
        <translation>Имя пазла на языке xx (de, fr, ja, ...), которое игра показывает, когда говорит на этом языке, например de=&quot;Frohe Weihnachten&quot;. Укажите по разу для каждого языка.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Put &quot;Pnnn - &quot; in front of the folder name (0 to 999).</source>
        <translation>Ставит &quot;Pnnn - &quot; перед именем папки (от 0 до 999).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Picture format of the puzzle&apos;s files: jpg, png or bmp (default jpg).</source>
        <translation>Формат картинок пазла: jpg, png или bmp (по умолчанию jpg).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Folder that receives the puzzle folder (default: the game&apos;s puzzles folder, see below).</source>
        <translation>Папка, в которую попадёт папка пазла (по умолчанию: папка пазлов игры, см. ниже).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The puzzle&apos;s update note (default: today&apos;s date).</source>
        <translation>Заметка об обновлении пазла (по умолчанию: сегодняшняя дата).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print nothing but errors.</source>
        <translation>Выводить только ошибки.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+38"/>
        <source> (see --help)</source>
        <translation> (см. --help)</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Made &quot;%1&quot;: %2 x %3 pieces of %4 x %5 pixels in %6</source>
        <translation>Готово &quot;%1&quot;: кусочки %2 x %3, каждый %4 x %5 пикс., в %6</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>Turns a picture (JPEG, HEIC, WebP, PNG, BMP or GIF) into a Tessarino puzzle folder.</source>
        <translation>Превращает картинку (JPEG, HEIC, WebP, PNG, BMP или GIF) в папку пазла Tessarino.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Replace an existing puzzle folder of the same name; only its own files are removed, and a folder holding anything else is left alone.</source>
        <translation>Заменяет существующую папку пазла с тем же именем; удаляются только её собственные файлы, а папка, где есть что-то ещё, остаётся нетронутой.</translation>
    </message>
</context>
</TS>
