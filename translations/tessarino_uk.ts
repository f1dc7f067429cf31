<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>MakerWindow</name>
    <message>
        <location filename="../tools/maker_window/maker_texts.h" line="+14"/>
        <source>Tessarino Puzzle Maker</source>
        <translation>Конструктор пазлів Tessarino</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Choose a picture</source>
        <translation>1. Виберіть картинку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open picture...</source>
        <translation>Відкрити картинку...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>or drop one on this window</source>
        <translation>або перетягніть її в це вікно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop a photo here, or push &quot;Open picture...&quot; to choose one.</source>
        <translation>Перетягніть сюди фото або натисніть «Відкрити картинку...», щоб вибрати його.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>2. Choose the pieces</source>
        <translation>2. Виберіть шматочки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rows:</source>
        <translation>Ряди:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns:</source>
        <translation>Стовпці:</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 pieces: %2 rows of %3</source>
        <extracomment>Under the rows and columns: &quot;12 pieces: 3 rows of 4&quot;. Say the count of pieces with %n (it stands for %1) in your plural forms, and the rows (%2) and pieces per row (%3) so that they read right for any number, 1 too.</extracomment>
        <translation>
            <numerusform>%n шматочок: %2 × %3</numerusform>
            <numerusform>%n шматочки: %2 × %3</numerusform>
            <numerusform>%n шматочків: %2 × %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 piece: the whole picture</source>
        <translation>1 шматочок: уся картинка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The shaded parts at the edges are left out.</source>
        <translation>Затемнені частини по краях не ввійдуть у пазл.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Give it a name</source>
        <translation>3. Придумайте назву</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder: %1</source>
        <translation>Папка: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a name with a letter or digit in it.</source>
        <translation>Введіть назву, у якій є літера або цифра.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make puzzle</source>
        <translation>Зробити пазл</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play it now</source>
        <translation>Грати зараз</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Making the puzzle...</source>
        <translation>Пазл створюється...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is ready in your puzzles folder.</source>
        <translation>Пазл «%1» готовий і лежить у папці пазлів.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a picture</source>
        <translation>Виберіть картинку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (%1)</source>
        <translation>Картинки (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; cannot be found. It may have been moved or deleted.</source>
        <translation>Не вдається знайти «%1». Можливо, файл переміщено або видалено.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is a folder. Please choose one of the pictures inside it.</source>
        <translation>«%1» — це папка. Виберіть одну з картинок у ній.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is not a picture.

Please choose a photo or another picture, such as a JPEG or PNG file.</source>
        <translation>«%1» — не картинка.

Виберіть фото або іншу картинку, наприклад файл JPEG чи PNG.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is a picture, but it is damaged and cannot be read.

Please choose another picture.</source>
        <translation>«%1» — картинка, але вона пошкоджена й не читається.

Виберіть іншу картинку.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is too large to be made into a puzzle.

Please choose a smaller picture.</source>
        <translation>Картинка «%1» завелика, щоб зробити з неї пазл.

Виберіть меншу картинку.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace puzzle?</source>
        <translation>Замінити пазл?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is already a puzzle called &quot;%1&quot; in your puzzles folder.

Do you want to replace it with the new one?</source>
        <translation>У папці пазлів уже є пазл «%1».

Замінити його новим?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is already a folder called &quot;%1&quot; in your puzzles folder, and it is not a puzzle.

Please give the puzzle another name.</source>
        <translation>У папці пазлів уже є папка «%1», і це не пазл.

Дайте пазлу іншу назву.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is already a puzzle called &quot;%1&quot; in your puzzles folder. It comes with the game (or is kept in another folder), so it cannot be replaced.

Please give the puzzle another name.</source>
        <translation>У папці пазлів уже є пазл «%1». Він входить до гри (або лежить в іншій папці), тому його не можна замінити.

Дайте пазлу іншу назву.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder &quot;%1&quot; in your puzzles folder holds other files besides a puzzle, so it is left as it is.

Please give the puzzle another name.</source>
        <translation>Папка «%1» у папці пазлів містить не лише пазл, а й інші файли, тому її залишено як є.

Дайте пазлу іншу назву.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is not enough room on the disk for the puzzle.

Please make some room, for example by emptying the wastebasket, and push &quot;Make puzzle&quot; again.</source>
        <translation>На диску не вистачає місця для пазла.

Звільніть трохи місця, наприклад очистьте кошик, і знову натисніть «Зробити пазл».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino Puzzle Maker cannot tell where your puzzles folder is: neither XDG_DATA_HOME nor HOME is set, so it makes no puzzle.

Please start it from the desktop&apos;s menu, or set HOME to your home folder.</source>
        <translation>Конструктор пазлів Tessarino не знає, де ваша папка пазлів: не задано ні XDG_DATA_HOME, ні HOME, тому не може зробити пазл.

Запустіть його з меню робочого столу або задайте в HOME вашу домашню папку.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The puzzle could not be made.

%1</source>
        <translation>Не вдалося зробити пазл.

%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The game could not be started.

Start Tessarino from the menu and choose the puzzle with Puzzle &gt; New. It is in %1.</source>
        <translation>Не вдалося запустити гру.

Запустіть Tessarino з меню й виберіть пазл через Пазл &gt; Новий пазл. Він лежить у %1.</translation>
    </message>
    <message>
        <location filename="../tools/maker_window/maker_window.h" line="+38"/>
        <source>Easy</source>
        <extracomment>The levels are buttons a parent pushes to choose how many pieces: Easy is 2 x 3, Medium 4 x 4, Hard 6 x 10, Expert 8 x 15. Each button is about 70 pixels wide.</extracomment>
        <translation>Легка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Середня</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard</source>
        <translation>Важка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expert</source>
        <translation>Майстер</translation>
    </message>
</context>
<context>
    <name>PuzzleMaker</name>
    <message>
        <location filename="../tools/mkpuzzle/puzzle_maker.cpp" line="+63"/>
        <source>the disk is full: there is no room for %1</source>
        <translation>диск заповнений: немає місця для %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot write the picture %1</source>
        <translation>не вдається записати картинку %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>cannot write %1: %2</source>
        <translation>не вдається записати %1: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the game cannot open the puzzle: %1</source>
        <translation>гра не може відкрити пазл: %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>the game reads the puzzle differently from how it was written</source>
        <translation>гра читає пазл не так, як його записано</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>will not replace %1: its puzzle.ini is not a puzzle description</source>
        <translation>%1 залишено як є: puzzle.ini у цій папці — не опис пазла</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>will not replace %1: cannot read %2</source>
        <translation>%1 залишено як є: не вдається прочитати %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>will not replace %1: it is a link to a puzzle kept elsewhere, such as one that comes with the game</source>
        <translation>%1 залишено як є: це посилання на пазл, який лежить деінде, наприклад на пазл, що входить до гри</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+10"/>
        <source>will not replace %1: it is not a puzzle folder</source>
        <translation>%1 залишено як є: це не папка пазла</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>will not replace %1: it holds %2, which is not part of the puzzle; move it away first</source>
        <translation>%1 залишено як є: у папці є %2, а це не частина пазла; спершу приберіть це звідти</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot move %1 to %2</source>
        <translation>не вдається перемістити %1 у %2</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>a puzzle has 1 to %1 rows, not %2</source>
        <translation>у пазлі буває від 1 до %1 рядів, а не %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a puzzle has 1 to %1 columns, not %2</source>
        <translation>у пазлі буває від 1 до %1 стовпців, а не %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a puzzle has 1 to %1 pieces, not %2</source>
        <translation>у пазлі буває від 1 до %1 шматочків, а не %2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 is a link to a puzzle kept elsewhere, such as one that comes with the game; choose another --name</source>
        <translation>%1 — посилання на пазл, який лежить деінде, наприклад на пазл, що входить до гри; виберіть інше --name</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already exists; choose another --name or add --replace</source>
        <translation>%1 уже існує; вкажіть інше --name або додайте --replace</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+10"/>
        <source>cannot make the folder %1</source>
        <translation>не вдається створити папку %1</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>cannot write into %1: %2</source>
        <translation>не вдається записати в %1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>making %1 x %2 pieces of %3 x %4 pixels</source>
        <translation>ріжу картинку на шматочки %1 x %2, кожен %3 x %4 пікс.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>cut row %1 of %2</source>
        <translation>розрізано ряд %1 з %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>checking that the game opens it</source>
        <translation>перевіряю, чи відкриває гра цей пазл</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>will not replace %1: something was put into it meanwhile</source>
        <translation>%1 залишено як є: тим часом у папку щось поклали</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot move the new puzzle to %1; the old one is kept</source>
        <translation>не вдається перемістити новий пазл у %1; старий залишено як є</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>kept files that appeared in the old puzzle folder in %1</source>
        <translation>файли, що з’явилися в старій папці пазла, збережено в %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>neither XDG_DATA_HOME nor HOME is set</source>
        <translation>не задано ні XDG_DATA_HOME, ні HOME</translation>
    </message>
    <message>
        <location filename="../tools/mkpuzzle/source_picture.cpp" line="+30"/>
        <source>%1 is not a picture that can be read (%2); give a JPEG, PNG, HEIC, WebP, BMP or GIF file</source>
        <translation>%1 не вдається прочитати як картинку (%2); вкажіть файл JPEG, PNG, HEIC, WebP, BMP або GIF</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is damaged or incomplete (%2); nothing was made from it</source>
        <translation>файл %1 пошкоджений або записаний не до кінця (%2); з нього нічого не зроблено</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is not a regular file, not a picture file</source>
        <translation>%1 — не звичайний файл і не файл картинки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is a folder, not a picture</source>
        <translation>%1 — це папка, а не картинка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a named pipe, not a picture file</source>
        <translation>%1 — це іменований канал, а не файл картинки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a socket, not a picture file</source>
        <translation>%1 — це сокет, а не файл картинки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a device, not a picture file</source>
        <translation>%1 — це пристрій, а не файл картинки</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+17"/>
        <source>there is no file %1</source>
        <translation>немає файлу %1</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+17"/>
        <location line="+356"/>
        <source>cannot read %1: %2</source>
        <translation>не вдається прочитати %1: %2</translation>
    </message>
    <message>
        <location line="-349"/>
        <source>cannot read %1</source>
        <translation>не вдається прочитати %1</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>%1 is too large to read: %2 x %3 pixels</source>
        <translation>картинка %1 завелика, щоб її прочитати: %2 x %3 пікс.</translation>
    </message>
    <message>
        <location line="+60"/>
        <location line="+94"/>
        <source>%1 is too large to read</source>
        <translation>картинка %1 завелика, щоб її прочитати</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>no pixels</source>
        <translation>немає пікселів</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>it ends before its picture does</source>
        <translation>файл закінчується раніше, ніж картинка</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is shorter than its header says</source>
        <translation>файл коротший, ніж сказано в його заголовку</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>a HEIF kind this system cannot decode</source>
        <translation>різновид HEIF, який ця система не вміє декодувати</translation>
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
        <translation>Ярлик</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <location line="-47"/>
        <source>Look in:</source>
        <translation>Шукати в:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File &amp;name:</source>
        <translation>&amp;Назва файлу:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Directory:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files of type:</source>
        <translation>Тип файлів:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open</source>
        <translation>&amp;Відкрити</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Choose</source>
        <translation>&amp;Вибрати</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Directory</source>
        <translation>Знайти папку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Directory</source>
        <translation>Батьківська папка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create New Folder</source>
        <translation>Створити папку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List View</source>
        <translation>Списком</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detail View</source>
        <translation>Детально</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to the parent directory</source>
        <translation>Перейти до батьківської папки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a New Folder</source>
        <translation>Створити нову папку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change to list view mode</source>
        <translation>Перейти до перегляду списком</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change to detail view mode</source>
        <translation>Перейти до детального перегляду</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidebar</source>
        <translation>Бічна панель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List of places and bookmarks</source>
        <translation>Список місць та закладок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files</source>
        <translation>Файли</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recent Places</source>
        <translation>Нещодавні місця</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Folder</source>
        <translation>Нова папка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Folder</source>
        <translation>&amp;Нова папка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>&amp;Перейменувати</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Видалити</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show &amp;hidden files</source>
        <translation>Показувати при&amp;ховані файли</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Видалити «%1»?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not delete directory.</source>
        <translation>Не вдалося видалити папку.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Папку не знайдено.
Перевірте, чи правильно вказано назву папки.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Файл не знайдено.
Перевірте, чи правильно вказано назву файлу.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>Дата зміни</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computer</source>
        <translation>Комп’ютер</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <location line="+17"/>
        <source>&amp;Undo</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>П&amp;овторити</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>Ви&amp;різати</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>&amp;Вставити</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <location line="-10"/>
        <source>Show Details...</source>
        <translation>Показати подробиці...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Details...</source>
        <translation>Сховати подробиці...</translation>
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
        <translation>Т&amp;ак</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>QSaveFile</name>
    <message>
        <location filename="../src/base/file_replace.cpp" line="+21"/>
        <source>Existing file %1 is not writable</source>
        <translation>Наявний файл %1 захищено від запису</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filename refers to a directory</source>
        <translation>Назва файлу вказує на папку</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <location filename="../src/toolkit/qt_texts.cpp" line="+12"/>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy &amp;Link Location</source>
        <translation>Копіювати &amp;адресу посилання</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../src/base/system_error.cpp" line="+10"/>
        <source>No such file or directory</source>
        <translation>Немає такого файлу або папки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Permission denied</source>
        <translation>Доступ заборонено</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No space left on device</source>
        <translation>На диску не залишилося місця</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read-only file system</source>
        <translation>Файлова система лише для читання</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>Це папка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>Це не папка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>Задовга назва файлу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many levels of symbolic links</source>
        <translation>Забагато рівнів символічних посилань</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>Помилка введення-виведення</translation>
    </message>
</context>
<context>
    <name>Tessarino</name>
    <message>
        <location filename="../src/base/picture_batch.cpp" line="+103"/>
        <source>The picture %1 would bring this puzzle&apos;s pictures beyond %2 megapixels to decode, more than a puzzle may use</source>
        <translation>Через картинку %1 картинки цього пазла під час читання зайняли б понад %2 Мп — більше, ніж дозволено одному пазлу</translation>
    </message>
    <message>
        <location filename="../src/base/picture_file.cpp" line="+36"/>
        <source>Picture file not found: %1</source>
        <translation>Картинку не знайдено: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+111"/>
        <location line="+30"/>
        <source>Cannot read the picture %1 (%2)</source>
        <translation>Не вдається прочитати картинку %1 (%2)</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Unknown picture file extension &quot;%1&quot;: %2</source>
        <translation>Невідоме розширення файлу картинки «%1»: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The picture %1 claims %2 x %3 pixels, more than a puzzle may use</source>
        <translation>У картинці %1 зазначено розмір %2 x %3 пікс. — більше, ніж дозволено для пазла</translation>
    </message>
    <message>
        <location filename="../src/base/regular_file.h" line="+15"/>
        <source>Not a regular file</source>
        <translation>Це не звичайний файл</translation>
    </message>
    <message>
        <location filename="../src/files/ini_reader.cpp" line="+12"/>
        <source>Cannot read %1: the file is larger than 1 MB, more than any puzzle description needs</source>
        <translation>Не вдається прочитати %1: файл більший за 1 МБ, а опису пазла стільки ніколи не потрібно</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cannot read %1: %2</source>
        <translation>Не вдається прочитати %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open %1: %2</source>
        <translation>Не вдається відкрити %1: %2</translation>
    </message>
    <message>
        <location filename="../src/files/int_text.cpp" line="+66"/>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>«%1» — не ціле число</translation>
    </message>
    <message>
        <location filename="../src/files/piece_id.cpp" line="+29"/>
        <source>Invalid piece id &quot;%1&quot;: no picture can be loaded for it</source>
        <translation>Неправильний номер шматочка «%1»: для нього немає картинки</translation>
    </message>
    <message>
        <location filename="../src/files/puzzle_file.cpp" line="+19"/>
        <source>Invalid configuration file: </source>
        <translation>Помилка в описі пазла: </translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Puzzle incompatible with actual application version</source>
        <translation>Цей пазл не підходить для цієї версії гри</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid puzzle directory</source>
        <translation>Неправильна папка пазла</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Puzzle files not found</source>
        <translation>Файли пазла не знайдено</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid number of puzzle piece rows</source>
        <translation>неправильна кількість рядів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid number of puzzle piece columns</source>
        <translation>неправильна кількість стовпців</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid puzzle height</source>
        <translation>неправильна висота пазла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid puzzle width</source>
        <translation>неправильна ширина пазла</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Default puzzle configuration file not found!</source>
        <translation>Опис стартового пазла не знайдено!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle configuration file not found!</source>
        <translation>Опис пазла не знайдено!</translation>
    </message>
    <message>
        <location filename="../src/files/puzzle_state.cpp" line="+19"/>
        <source>Cannot read the state file %1: %2</source>
        <translation>Не вдається прочитати збережену гру %1: %2</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>File not found</source>
        <translation>Файл не знайдено</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+15"/>
        <location line="+6"/>
        <source>Access denied</source>
        <translation>Доступ заборонено</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Read past end of file</source>
        <translation>Файл закороткий</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Path not found</source>
        <translation>Шлях не знайдено</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Disk write error</source>
        <translation>Помилка запису на диск</translation>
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
        <translation>Пазл: Великдень (12 шматочків).</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Puzzle: %1 (%2 pieces).</source>
        <extracomment>The title above the board: the puzzle&apos;s name and its count of pieces. Say the count with %n in the language&apos;s plural forms (%n stands for %2).</extracomment>
        <translation>
            <numerusform>Пазл: %1 (%n шматочок).</numerusform>
            <numerusform>Пазл: %1 (%n шматочки).</numerusform>
            <numerusform>Пазл: %1 (%n шматочків).</numerusform>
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
        <translation>Показати</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore</source>
        <translation>Далі</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Push the START button to begin...</source>
        <translation>Натисни СТАРТ, щоб почати...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click a puzzle piece to select it for moving (to unselect it, click it again). Then click at the position, where you think, it fits correctly (the piece, that was there, being placed at its old position). You may view the completed puzzle with the SHOW button and restore it as it is now, later.</source>
        <translation>Натисни на шматочок, щоб вибрати його (натисни ще раз, щоб відпустити). Потім натисни на місце, де він має бути: два шматочки поміняються місцями. Кнопка ПОКАЗАТИ покаже всю картинку, а кнопка ДАЛІ поверне тебе до гри.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Push RESTORE to restore the puzzle at where you left...</source>
        <translation>Натисни ДАЛІ, щоб грати з того самого місця...</translation>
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
        <translation>Новий пазл...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open ...</source>
        <translation>Відкрити гру...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As ...</source>
        <translation>Зберегти гру...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update</source>
        <extracomment>A menu of the menu bar whose one item shows where more puzzles come from (the help page&apos;s &quot;More puzzles&quot; part); it updates nothing. Say it as &quot;more&quot; or &quot;get more&quot; reads.</extracomment>
        <translation>Оновлення</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puzzle download</source>
        <extracomment>Opens the help page at its &quot;More puzzles&quot; part: how to make a puzzle from a photo and share it. The game itself downloads nothing.</extracomment>
        <translation>Завантажити пазли</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>State files override</source>
        <extracomment>A submenu of Options: what Save As does when the chosen file (a saved game, a &quot;state file&quot;) already exists. Its three items say it: ask, replace, never replace.</extracomment>
        <translation>Заміна збережених ігор</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask before overriding a file</source>
        <translation>Питати перед заміною</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Override files without asking</source>
        <translation>Замінювати без запитань</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never override state files</source>
        <translation>Ніколи не замінювати збережену гру</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>State files deletion</source>
        <extracomment>A submenu of Options: what happens to a saved game&apos;s file once Open has put the game back on the board: ask, delete it, never delete it.</extracomment>
        <translation>Видалення збережених ігор</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask before deleting a file</source>
        <translation>Питати перед видаленням</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatically delete files</source>
        <translation>Видаляти одразу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Never delete state files</source>
        <translation>Ніколи не видаляти збережену гру</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ask for state saving on exit</source>
        <extracomment>A check item of Options: Exit (and the close box) offers to save an unfinished game.</extracomment>
        <translation>Під час виходу питати про збереження</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+100"/>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>About</source>
        <translation>Про гру Tessarino</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select puzzle directory</source>
        <translation>Вибери папку з пазлом</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save current puuzle state as</source>
        <extracomment>A &quot;state file&quot; is a saved game (a .tqs file): the board as it stood, to go on with later.</extracomment>
        <translation>Зберегти гру як</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tessarino state file (.tqs)|*.tqs</source>
        <translation>Збережена гра Tessarino (.tqs)|*.tqs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load puzzle state from file</source>
        <translation>Відкрити збережену гру</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tessarino state file|*.tqs|All files|*.*</source>
        <translation>Збережена гра Tessarino|*.tqs|Усі файли|*.*</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play again</source>
        <translation>Грати ще раз</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another puzzle</source>
        <translation>Інший пазл</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 pieces</source>
        <extracomment>Below a puzzle&apos;s name in the chooser: its count of pieces (%n stands for %1).</extracomment>
        <translation>
            <numerusform>%n шматочок</numerusform>
            <numerusform>%n шматочки</numerusform>
            <numerusform>%n шматочків</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 piece</source>
        <translation>1 шматочок</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Program error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle &quot;%1&quot; successfully completed!</source>
        <translation>Молодець! Пазл «%1» складено!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle state file no more needed. Do you want to delete it?</source>
        <translation>Ця збережена гра більше не потрібна. Видалити її?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder of this puzzle has a path longer than 255 bytes, so its state cannot be saved. Please move the puzzle folder to a shorter path.</source>
        <translation>Шлях до папки цього пазла довший за 255 байтів, тому гру не можна зберегти. Перемістіть папку пазла туди, де шлях коротший.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File already exists. Do you want to override it?</source>
        <translation>Такий файл уже є. Замінити його?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File already exists. Please, choose another filename!</source>
        <translation>Такий файл уже є. Вибери іншу назву!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzle state not saved. Do you want to save it before exiting?</source>
        <translation>Гру не збережено. Зберегти її перед виходом?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A new puzzle has come from the Puzzle Maker. This game is not saved. Do you want to save it first?</source>
        <translation>Із конструктора пазлів прийшов новий пазл. Цю гру не збережено. Зберегти її спершу?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About &quot;Tessarino&quot;</source>
        <translation>Про гру «Tessarino»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classic puzzle game for kids.<byte value="xd"/>
<byte value="xd"/>
Version %1, made with love by the Tessarino developers, 2025-2026</source>
        <translation>Класична гра-пазл для дітей.<byte value="xd"/>
<byte value="xd"/>
Версія %1. Гру з любов’ю зробили розробники Tessarino, 2025-2026</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Free software under the licence GPL-3.0-or-later. To learn more, choose %1.</source>
        <translation>Вільна програма за ліцензією GPL-3.0-or-later. Докладніше: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The help page cannot be shown: no program could open it, and the file %1 cannot be read.</source>
        <translation>Сторінку довідки не вдається показати: жодна програма не змогла її відкрити, а файл %1 не читається.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No web browser could open the page %1. Please open this address in a web browser yourself.</source>
        <translation>Жоден браузер не зміг відкрити сторінку %1. Відкрийте цю адресу в браузері самостійно.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write the settings file %1: %2</source>
        <translation>Не вдається записати файл налаштувань %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read the settings file %1: %2</source>
        <translation>Не вдається прочитати файл налаштувань %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write the sound setting file %1: %2</source>
        <translation>Не вдається записати файл налаштування звуку %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino cannot start: it cannot tell where your home folder is, because neither XDG_DATA_HOME nor HOME is set.

Please start it from the desktop&apos;s menu, or set HOME to your home folder.</source>
        <translation>Tessarino не може запуститися: гра не знає, де ваша домашня папка, бо не задано ні XDG_DATA_HOME, ні HOME.

Запустіть гру з меню робочого столу або задайте в HOME вашу домашню папку.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tessarino cannot start: it cannot make the folder %1 ready, where it keeps your puzzles, settings and help page.

Please check that nothing else of that name is in the way (a file, or a link that leads nowhere), that you may write there, and that the disk is not full. Then start Tessarino again.</source>
        <translation>Tessarino не може запуститися: не вдається підготувати папку %1, де гра зберігає ваші пазли, налаштування та сторінку довідки.

Перевірте, що там не заважає ніщо інше з такою самою назвою (файл або посилання, яке нікуди не веде), що туди можна записувати і що диск не заповнений. Потім запустіть Tessarino ще раз.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tessarino cannot start: it cannot make the link %1 to its own files.

Please check that you may write in that folder and that the disk is not full. Then start Tessarino again.</source>
        <translation>Tessarino не може запуститися: не вдається створити посилання %1 на файли гри.

Перевірте, що в цю папку можна записувати і що диск не заповнений. Потім запустіть Tessarino ще раз.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino cannot start: its own files are missing from %1.

Please install Tessarino again.</source>
        <translation>Tessarino не може запуститися: у %1 немає файлів гри.

Встановіть Tessarino ще раз.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino cannot start: its folder cannot be made ready.

Please start it from a terminal with the command tessarino to read why.</source>
        <translation>Tessarino не може запуститися: не вдається підготувати папку гри.

Запустіть гру в терміналі командою tessarino, щоб дізнатися чому.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Piece, row %1, column %2</source>
        <translation>Шматочок, ряд %1, стовпець %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Piece, row %1, column %2, picked up</source>
        <translation>Шматочок, ряд %1, стовпець %2, вибрано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished picture</source>
        <translation>Готова картинка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Marker of the picked-up piece</source>
        <translation>Позначка на вибраному шматочку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard cursor</source>
        <translation>Рамка клавіатури</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start scrambles the pieces, Show shows the finished picture, Restore brings the game back</source>
        <translation>Старт перемішує шматочки, Показати показує готову картинку, Далі повертає гру</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Arrow keys move the keyboard cursor over the pieces, Enter picks up or puts down the piece under it, Escape puts a picked-up piece down</source>
        <translation>Стрілки рухають рамку по шматочках, Enter вибирає або відпускає шматочок під нею, Esc відпускає вибраний шматочок</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The same puzzle once more, ready to start</source>
        <translation>Той самий пазл ще раз, можна починати</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose another puzzle by its picture</source>
        <translation>Вибрати інший пазл за картинкою</translation>
    </message>
    <message>
        <location filename="../src/toolkit/dialog_file_types.cpp" line="+10"/>
        <source>Saved game</source>
        <extracomment>The Type column of the Open and Save As dialogs, for a saved game&apos;s file.</extracomment>
        <translation>Збережена гра</translation>
    </message>
    <message>
        <location filename="../src/toolkit/error_guard.h" line="+22"/>
        <source>Unexpected error</source>
        <translation>Неочікувана помилка</translation>
    </message>
    <message>
        <location filename="../src/toolkit/page_window.h" line="+21"/>
        <source>The help page %1 is too large to be shown: it holds %2 MB, and a help page needs less than %3 MB.

Please put the help page that came with Tessarino back in its place.</source>
        <translation>Сторінка довідки %1 завелика, щоб її показати: у ній %2 МБ, а сторінці довідки потрібно менше ніж %3 МБ.

Поверніть на місце сторінку довідки, яку встановлено разом із Tessarino.</translation>
    </message>
    <message>
        <location filename="../src/toolkit/puzzle_chooser.cpp" line="+23"/>
        <source>Up one folder</source>
        <translation>На папку вище</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzles</source>
        <translation>Пазли</translation>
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
Картинка збільшується або зменшується і, якщо її форма відрізняється від форми
поля, порівну обрізається з обох боків, щоб поле було таким великим, як
вміщується в 1200 x 600 пікселів гри. Без --rows, --cols і --pieces
виходить близько %1 шматочків; якщо задано лише --rows або --cols, друге
вибирається так, щоб шматочки були майже квадратними.

Папка пазла — OUTPUT/NAME. Назва на кшталт &quot;P016 - Merry Xmas&quot; залишає номер
у назві папки, а гра показує &quot;Merry Xmas&quot;; символи, яких не може бути в назві
папки (&quot;/&quot;, &quot;\&quot;, &quot;:&quot;, керівні символи, крапки на початку), пропускаються,
тож папка завжди лежить усередині OUTPUT.
Без --output папка потрапляє в %2,
папку пазлів установленої гри; виберіть її там через Пазл &gt; Новий пазл...

Приклад:
  tessarino-mkpuzzle --rows 3 --cols 4 --name &quot;Пляж 2025&quot; beach.jpg
</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>--%1 needs a whole number, not &quot;%2&quot;</source>
        <translation>--%1 потребує цілого числа, а не &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--name-lang needs a language and a name, such as de=&quot;Frohe Weihnachten&quot;, not &quot;%1&quot;</source>
        <translation>--name-lang потребує мови й назви, наприклад de=&quot;Frohe Weihnachten&quot;, а не &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--name-lang gives %1 twice</source>
        <translation>--name-lang задає %1 двічі</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--format must be jpg, png or bmp, not &quot;%1&quot;</source>
        <translation>--format має бути jpg, png або bmp, а не &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>give the picture to turn into a puzzle</source>
        <translation>вкажіть картинку, з якої зробити пазл</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give one picture only</source>
        <translation>вкажіть лише одну картинку</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>give either --pieces or --rows and --cols</source>
        <translation>вкажіть або --pieces, або --rows і --cols</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--number must be 0 to 999, not %1</source>
        <translation>--number має бути від 0 до 999, а не %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the name &quot;%1&quot; leaves nothing to name a folder with</source>
        <translation>від назви &quot;%1&quot; не залишається нічого для назви папки</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--output needs a folder</source>
        <translation>--output потребує папки</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Turns a picture (JPEG, HEIC, WebP, PNG, BMP or GIF) into a Tessarino puzzle folder.</source>
        <translation>Перетворює картинку (JPEG, HEIC, WebP, PNG, BMP або GIF) на папку пазла Tessarino.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The picture to cut into pieces.</source>
        <translation>Картинка, яку треба розрізати на шматочки.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rows of pieces, 1 to 8.</source>
        <translation>Ряди шматочків, від 1 до 8.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Columns of pieces, 1 to 15.</source>
        <translation>Стовпці шматочків, від 1 до 15.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About N pieces in all (1 to 120); rows and columns are chosen for nearly square pieces. Default %1.</source>
        <translation>Близько N шматочків загалом (від 1 до 120); ряди й стовпці вибираються для майже квадратних шматочків. Типово %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The puzzle&apos;s name, also its folder&apos;s name (default: the picture&apos;s file name).</source>
        <translation>Назва пазла, вона ж назва його папки (типово: назва файлу картинки).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The puzzle&apos;s name in the language xx (de, fr, ja, ...), shown when the game speaks it, such as de=&quot;Frohe Weihnachten&quot;. Give it once for each language.</source>
        <translation>Назва пазла мовою xx (de, fr, ja, ...), яку гра показує, коли говорить цією мовою, наприклад de=&quot;Frohe Weihnachten&quot;. Вкажіть її по разу для кожної мови.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Put &quot;Pnnn - &quot; in front of the folder name (0 to 999).</source>
        <translation>Ставить &quot;Pnnn - &quot; перед назвою папки (від 0 до 999).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Picture format of the puzzle&apos;s files: jpg, png or bmp (default jpg).</source>
        <translation>Формат картинок пазла: jpg, png або bmp (типово jpg).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Folder that receives the puzzle folder (default: the game&apos;s puzzles folder, see below).</source>
        <translation>Папка, у яку потрапить папка пазла (типово: папка пазлів гри, див. нижче).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replace an existing puzzle folder of the same name; only its own files are removed, and a folder holding anything else is left alone.</source>
        <translation>Замінює наявну папку пазла з такою самою назвою; видаляються лише її власні файли, а папку, де є ще щось, залишено недоторканою.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The puzzle&apos;s update note (default: today&apos;s date).</source>
        <translation>Примітка про оновлення пазла (типово: сьогоднішня дата).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print nothing but errors.</source>
        <translation>Виводити лише помилки.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+38"/>
        <source> (see --help)</source>
        <translation> (див. --help)</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Made &quot;%1&quot;: %2 x %3 pieces of %4 x %5 pixels in %6</source>
        <translation>Готово &quot;%1&quot;: шматочки %2 x %3, кожен %4 x %5 пікс., у %6</translation>
    </message>
</context>
</TS>
