<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>MakerWindow</name>
    <message>
        <location filename="../tools/maker_window/maker_texts.h" line="+14"/>
        <source>Tessarino Puzzle Maker</source>
        <translation>Tessarino パズルメーカー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Choose a picture</source>
        <translation>1. 画像を選ぶ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open picture...</source>
        <translation>画像を開く...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>or drop one on this window</source>
        <translation>またはこのウィンドウにドロップ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop a photo here, or push &quot;Open picture...&quot; to choose one.</source>
        <translation>ここに写真をドロップするか、「画像を開く...」を押して選んでください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>2. Choose the pieces</source>
        <translation>2. ピースを選ぶ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rows:</source>
        <translation>行の数:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns:</source>
        <translation>列の数:</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 pieces: %2 rows of %3</source>
        <extracomment>Under the rows and columns: &quot;12 pieces: 3 rows of 4&quot;. Say the count of pieces with %n (it stands for %1) in your plural forms, and the rows (%2) and pieces per row (%3) so that they read right for any number, 1 too.</extracomment>
        <translation>
            <numerusform>%n ピース：%2 行 × %3 列</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 piece: the whole picture</source>
        <translation>1 ピース：画像全体</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The shaded parts at the edges are left out.</source>
        <translation>端の暗い部分は使いません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Give it a name</source>
        <translation>3. 名前を付ける</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder: %1</source>
        <translation>フォルダ：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a name with a letter or digit in it.</source>
        <translation>文字か数字の入った名前を入力してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make puzzle</source>
        <translation>パズルを作る</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play it now</source>
        <translation>すぐに遊ぶ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Making the puzzle...</source>
        <translation>パズルを作っています...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is ready in your puzzles folder.</source>
        <translation>「%1」ができました。パズルフォルダに入っています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a picture</source>
        <translation>画像を選ぶ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (%1)</source>
        <translation>画像 (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; cannot be found. It may have been moved or deleted.</source>
        <translation>「%1」が見つかりません。移動されたか、削除されたのかもしれません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is a folder. Please choose one of the pictures inside it.</source>
        <translation>「%1」はフォルダです。中にある画像を 1 つ選んでください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is not a picture.

Please choose a photo or another picture, such as a JPEG or PNG file.</source>
        <translation>「%1」は画像ではありません。

写真などの画像（JPEG や PNG のファイルなど）を選んでください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is a picture, but it is damaged and cannot be read.

Please choose another picture.</source>
        <translation>「%1」は画像ですが、壊れていて読み込めません。

別の画像を選んでください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is too large to be made into a puzzle.

Please choose a smaller picture.</source>
        <translation>「%1」は大きすぎて、パズルにできません。

もっと小さい画像を選んでください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace puzzle?</source>
        <translation>パズルを置き換えますか？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is already a puzzle called &quot;%1&quot; in your puzzles folder.

Do you want to replace it with the new one?</source>
        <translation>パズルフォルダに「%1」というパズルがもうあります。

新しいパズルで置き換えますか？</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is already a folder called &quot;%1&quot; in your puzzles folder, and it is not a puzzle.

Please give the puzzle another name.</source>
        <translation>パズルフォルダに「%1」というフォルダがもうありますが、パズルではありません。

パズルに別の名前を付けてください。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The folder &quot;%1&quot; in your puzzles folder holds other files besides a puzzle, so it is left as it is.

Please give the puzzle another name.</source>
        <translation>パズルフォルダの「%1」には、パズルのほかにもファイルがあるので、そのままにしておきます。

パズルに別の名前を付けてください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is not enough room on the disk for the puzzle.

Please make some room, for example by emptying the wastebasket, and push &quot;Make puzzle&quot; again.</source>
        <translation>ディスクにパズルを作るだけの空きがありません。

ごみ箱を空にするなどして空きを作り、もう一度「パズルを作る」を押してください。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The puzzle could not be made.

%1</source>
        <translation>パズルを作れませんでした。

%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The game could not be started.

Start Tessarino from the menu and choose the puzzle with Puzzle &gt; New. It is in %1.</source>
        <translation>ゲームを起動できませんでした。

メニューから Tessarino を起動し、パズル &gt; あたらしい パズル でパズルを選んでください。パズルは %1 にあります。</translation>
    </message>
    <message>
        <location filename="../tools/maker_window/maker_window.h" line="+38"/>
        <source>Easy</source>
        <extracomment>The levels are buttons a parent pushes to choose how many pieces: Easy is 2 x 3, Medium 4 x 4, Hard 6 x 10, Expert 8 x 15. Each button is about 70 pixels wide.</extracomment>
        <translation>かんたん</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>ふつう</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard</source>
        <translation>ハード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expert</source>
        <translation>たつじん</translation>
    </message>
    <message>
        <location filename="../tools/maker_window/maker_texts.h" line="-20"/>
        <source>There is already a puzzle called &quot;%1&quot; in your puzzles folder. It comes with the game (or is kept in another folder), so it cannot be replaced.

Please give the puzzle another name.</source>
        <translation>パズルフォルダに「%1」というパズルがもうあります。ゲームについてきたパズル（または別のフォルダにあるパズル）なので、置き換えられません。

パズルに別の名前を付けてください。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tessarino Puzzle Maker cannot tell where your puzzles folder is: neither XDG_DATA_HOME nor HOME is set, so it makes no puzzle.

Please start it from the desktop&apos;s menu, or set HOME to your home folder.</source>
        <translation>Tessarino パズルメーカーは、パズルフォルダがどこにあるか分かりません。XDG_DATA_HOME も HOME も設定されていないので、パズルを作りません。

デスクトップのメニューから起動するか、HOME にホームフォルダを設定してください。</translation>
    </message>
</context>
<context>
    <name>PuzzleMaker</name>
    <message>
        <location filename="../tools/mkpuzzle/puzzle_maker.cpp" line="+68"/>
        <source>cannot write the picture %1</source>
        <translation>画像 %1 を書き込めません</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません：%2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the game cannot open the puzzle: %1</source>
        <translation>ゲームでこのパズルを開けません：%1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>the game reads the puzzle differently from how it was written</source>
        <translation>ゲームが読み込んだパズルが、書き込んだ内容と違います</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>will not replace %1: its puzzle.ini is not a puzzle description</source>
        <translation>%1 は置き換えません：その puzzle.ini はパズルの説明ファイルではありません</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>will not replace %1: cannot read %2</source>
        <translation>%1 は置き換えません：%2 を読み込めません</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+10"/>
        <source>will not replace %1: it is not a puzzle folder</source>
        <translation>%1 は置き換えません：パズルのフォルダではありません</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>will not replace %1: it holds %2, which is not part of the puzzle; move it away first</source>
        <translation>%1 は置き換えません：パズルのものではない %2 が入っています。先にほかの場所へ移してください</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot move %1 to %2</source>
        <translation>%1 を %2 に移動できません</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>a puzzle has 1 to %1 rows, not %2</source>
        <translation>パズルの行の数は 1 から %1 です（%2 ではなく）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a puzzle has 1 to %1 columns, not %2</source>
        <translation>パズルの列の数は 1 から %1 です（%2 ではなく）</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a puzzle has 1 to %1 pieces, not %2</source>
        <translation>パズルのピースの数は 1 から %1 です（%2 ではなく）</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>%1 already exists; choose another --name or add --replace</source>
        <translation>%1 はすでにあります。別の --name を指定するか、--replace を付けてください</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+10"/>
        <source>cannot make the folder %1</source>
        <translation>フォルダ %1 を作れません</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>cannot write into %1: %2</source>
        <translation>%1 の中に書き込めません：%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>making %1 x %2 pieces of %3 x %4 pixels</source>
        <translation>%1 x %2 ピース（1 ピース %3 x %4 ピクセル）を作っています</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>cut row %1 of %2</source>
        <translation>%2 行のうち %1 行目を切りました</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>checking that the game opens it</source>
        <translation>ゲームで開けるか確かめています</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>will not replace %1: something was put into it meanwhile</source>
        <translation>%1 は置き換えません：その間にフォルダに何かが入れられました</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot move the new puzzle to %1; the old one is kept</source>
        <translation>新しいパズルを %1 に移せません。前のパズルはそのまま残しています</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>kept files that appeared in the old puzzle folder in %1</source>
        <translation>前のパズルのフォルダに増えていたファイルは %1 に残しました</translation>
    </message>
    <message>
        <location filename="../tools/mkpuzzle/source_picture.cpp" line="+30"/>
        <source>%1 is not a picture that can be read (%2); give a JPEG, PNG, HEIC, WebP, BMP or GIF file</source>
        <translation>%1 は読み込める画像ではありません（%2）。JPEG、PNG、HEIC、WebP、BMP、GIF のファイルを指定してください</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is damaged or incomplete (%2); nothing was made from it</source>
        <translation>%1 は壊れているか、途中までしかありません（%2）。何も作っていません</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is not a regular file, not a picture file</source>
        <translation>%1 は通常のファイルではなく、画像ファイルでもありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is a folder, not a picture</source>
        <translation>%1 はフォルダです。画像ではありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a named pipe, not a picture file</source>
        <translation>%1 は名前付きパイプで、画像ファイルではありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a socket, not a picture file</source>
        <translation>%1 はソケットで、画像ファイルではありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a device, not a picture file</source>
        <translation>%1 はデバイスで、画像ファイルではありません</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+17"/>
        <source>there is no file %1</source>
        <translation>ファイル %1 がありません</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+17"/>
        <location line="+356"/>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み込めません：%2</translation>
    </message>
    <message>
        <location line="-349"/>
        <source>cannot read %1</source>
        <translation>%1 を読み込めません</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>%1 is too large to read: %2 x %3 pixels</source>
        <translation>画像 %1 は大きすぎて読み込めません：%2 x %3 ピクセル</translation>
    </message>
    <message>
        <location line="+60"/>
        <location line="+94"/>
        <source>%1 is too large to read</source>
        <translation>画像 %1 は大きすぎて読み込めません</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>no pixels</source>
        <translation>ピクセルがありません</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>it ends before its picture does</source>
        <translation>画像の途中でファイルが終わっています</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is shorter than its header says</source>
        <translation>ファイルがヘッダーに書かれた長さより短いです</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>a HEIF kind this system cannot decode</source>
        <translation>このシステムでは読めない種類の HEIF</translation>
    </message>
    <message>
        <location filename="../tools/mkpuzzle/puzzle_maker.cpp" line="-384"/>
        <source>the disk is full: there is no room for %1</source>
        <translation>ディスクがいっぱいです：%1 を書き込む空きがありません</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>will not replace %1: it is a link to a puzzle kept elsewhere, such as one that comes with the game</source>
        <translation>%1 は置き換えません：ほかの場所にあるパズル（ゲームについてきたパズルなど）へのリンクです</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>%1 is a link to a puzzle kept elsewhere, such as one that comes with the game; choose another --name</source>
        <translation>%1 は、ほかの場所にあるパズル（ゲームについてきたパズルなど）へのリンクです。別の --name を選んでください</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>neither XDG_DATA_HOME nor HOME is set</source>
        <translation>XDG_DATA_HOME も HOME も設定されていません</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <location filename="../src/toolkit/qt_texts.cpp" line="+56"/>
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <location line="-47"/>
        <source>Look in:</source>
        <translation>アドレス:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File &amp;name:</source>
        <translation>ファイル名(&amp;N):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Directory:</source>
        <translation>ディレクトリ:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files of type:</source>
        <translation>ファイルの種類:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Choose</source>
        <translation>選択(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Directory</source>
        <translation>ディレクトリの検索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Directory</source>
        <translation>親ディレクトリ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create New Folder</source>
        <translation>新しいフォルダの作成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List View</source>
        <translation>一覧表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detail View</source>
        <translation>詳細表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to the parent directory</source>
        <translation>親ディレクトリへ移動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a New Folder</source>
        <translation>新しいフォルダの作成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change to list view mode</source>
        <translation>リスト表示モードへ変更</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change to detail view mode</source>
        <translation>詳細表示モードへ変更</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidebar</source>
        <translation>サイドバー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List of places and bookmarks</source>
        <translation>アドレスやブックマークのリスト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recent Places</source>
        <translation>履歴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Folder</source>
        <translation>新しいフォルダ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Folder</source>
        <translation>新しいフォルダ(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>名前の変更(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show &amp;hidden files</source>
        <translation>隠しファイルの表示(&amp;H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*)</source>
        <translation>すべてのファイル(*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>「%1」を本当に削除しますか？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not delete directory.</source>
        <translation>ディレクトリを削除できませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
ディレクトリが見つかりません。
正しいディレクトリ名が入力されているかを確認してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
ファイルが見つかりません。
正しいファイル名が入力されているかを確認してください。</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>更新日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computer</source>
        <translation>コンピュータ</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <location line="+17"/>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <location line="-10"/>
        <source>Show Details...</source>
        <translation>詳細を表示...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Details...</source>
        <translation>詳細を隠す...</translation>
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
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>QSaveFile</name>
    <message>
        <location filename="../src/base/file_replace.cpp" line="+21"/>
        <source>Existing file %1 is not writable</source>
        <translation>既存のファイル %1 は書き込み可能ではありません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filename refers to a directory</source>
        <translation>ファイルではなくディレクトリを参照しています</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <location filename="../src/toolkit/qt_texts.cpp" line="+12"/>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy &amp;Link Location</source>
        <translation>リンクの場所をコピー(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../src/base/system_error.cpp" line="+10"/>
        <source>No such file or directory</source>
        <translation>ファイルまたはフォルダがありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No space left on device</source>
        <translation>ディスクの空き容量がありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read-only file system</source>
        <translation>読み取り専用のファイルシステムです</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>フォルダです</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>フォルダではありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many levels of symbolic links</source>
        <translation>シンボリックリンクの階層が多すぎます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>入出力エラーです</translation>
    </message>
</context>
<context>
    <name>Tessarino</name>
    <message>
        <location filename="../src/base/picture_file.cpp" line="+138"/>
        <source>Unknown picture file extension &quot;%1&quot;: %2</source>
        <translation>不明な画像の拡張子「%1」：%2</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Picture file not found: %1</source>
        <translation>画像ファイルが見つかりません：%1</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>The picture %1 claims %2 x %3 pixels, more than a puzzle may use</source>
        <translation>画像 %1 は %2 x %3 ピクセルとあり、パズルで使える大きさを超えています</translation>
    </message>
    <message>
        <location line="-126"/>
        <location line="+111"/>
        <location line="+30"/>
        <source>Cannot read the picture %1 (%2)</source>
        <translation>画像 %1 を読み込めません (%2)</translation>
    </message>
    <message>
        <location filename="../src/files/ini_reader.cpp" line="+46"/>
        <source>Cannot open %1: %2</source>
        <translation>%1 を開けません：%2</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読み込めません：%2</translation>
    </message>
    <message>
        <location filename="../src/files/int_text.cpp" line="+66"/>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>「%1」は正しい整数ではありません</translation>
    </message>
    <message>
        <location filename="../src/files/piece_id.cpp" line="+29"/>
        <source>Invalid piece id &quot;%1&quot;: no picture can be loaded for it</source>
        <translation>ピースの番号「%1」が正しくありません：その番号の画像を読み込めません</translation>
    </message>
    <message>
        <location filename="../src/files/puzzle_file.cpp" line="+19"/>
        <source>Invalid configuration file: </source>
        <translation>パズルの説明ファイルのエラー： </translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Puzzle incompatible with actual application version</source>
        <translation>このパズルは、このバージョンのゲームでは使えません</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid puzzle directory</source>
        <translation>パズルのフォルダが正しくありません</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Puzzle files not found</source>
        <translation>パズルの画像が見つかりません</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid number of puzzle piece rows</source>
        <translation>ピースの行の数が正しくありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid number of puzzle piece columns</source>
        <translation>ピースの列の数が正しくありません</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid puzzle height</source>
        <translation>パズルの高さが正しくありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid puzzle width</source>
        <translation>パズルの幅が正しくありません</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Default puzzle configuration file not found!</source>
        <translation>最初のパズルの説明ファイルが見つかりません！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle configuration file not found!</source>
        <translation>パズルの説明ファイルが見つかりません！</translation>
    </message>
    <message>
        <location filename="../src/files/puzzle_state.cpp" line="+53"/>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+15"/>
        <location line="+6"/>
        <source>Access denied</source>
        <translation>アクセスできません</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Read past end of file</source>
        <translation>ファイルが短すぎます</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Path not found</source>
        <translation>パスが見つかりません</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Disk write error</source>
        <translation>ディスクへの書き込みエラー</translation>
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
        <translation>パズル：イースター（12 ピース）</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Puzzle: %1 (%2 pieces).</source>
        <extracomment>The title above the board: the puzzle&apos;s name and its count of pieces. Say the count with %n in the language&apos;s plural forms (%n stands for %2).</extracomment>
        <translation>
            <numerusform>パズル：%1（%n ピース）</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>スタート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>みる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore</source>
        <translation>つづける</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Push the START button to begin...</source>
        <translation>「スタート」を おして はじめよう…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click a puzzle piece to select it for moving (to unselect it, click it again). Then click at the position, where you think, it fits correctly (the piece, that was there, being placed at its old position). You may view the completed puzzle with the SHOW button and restore it as it is now, later.</source>
        <translation>ピースを クリックして えらんでね（もう いちど クリックすると やめられるよ）。つぎに、その ピースが はいる ばしょを クリックすると、ふたつの ピースが いれかわるよ。「みる」で えの ぜんたいが みられて、「つづける」で ゲームに もどれるよ。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Push RESTORE to restore the puzzle at where you left...</source>
        <translation>「つづける」を おすと、さっきの つづきから あそべるよ…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Puzzle</source>
        <extracomment>The first menu of the menu bar: starting, loading, saving a game and leaving.</extracomment>
        <translation>パズル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New ...</source>
        <translation>あたらしい パズル...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open ...</source>
        <translation>セーブから つづける...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As ...</source>
        <translation>セーブする...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>おわる</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update</source>
        <extracomment>A menu of the menu bar whose one item shows where more puzzles come from (the help page&apos;s &quot;More puzzles&quot; part); it updates nothing. Say it as &quot;more&quot; or &quot;get more&quot; reads.</extracomment>
        <translation>もっと</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puzzle download</source>
        <extracomment>Opens the help page at its &quot;More puzzles&quot; part: how to make a puzzle from a photo and share it. The game itself downloads nothing.</extracomment>
        <translation>パズルを ダウンロード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>せってい</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>State files override</source>
        <extracomment>A submenu of Options: what Save As does when the chosen file (a saved game, a &quot;state file&quot;) already exists. Its three items say it: ask, replace, never replace.</extracomment>
        <translation>セーブファイルの うわがき</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask before overriding a file</source>
        <translation>うわがきする まえに きく</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Override files without asking</source>
        <translation>きかずに うわがきする</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never override state files</source>
        <translation>セーブファイルを うわがきしない</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>State files deletion</source>
        <extracomment>A submenu of Options: what happens to a saved game&apos;s file once Open has put the game back on the board: ask, delete it, never delete it.</extracomment>
        <translation>セーブファイルの さくじょ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask before deleting a file</source>
        <translation>けす まえに きく</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatically delete files</source>
        <translation>じどうで けす</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Never delete state files</source>
        <translation>セーブファイルを けさない</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ask for state saving on exit</source>
        <extracomment>A check item of Options: Exit (and the close box) offers to save an unfinished game.</extracomment>
        <translation>おわる ときに セーブするか きく</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <location line="+100"/>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>About</source>
        <translation>Tessarino について</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select puzzle directory</source>
        <translation>パズルの フォルダを えらぶ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save current puuzle state as</source>
        <extracomment>A &quot;state file&quot; is a saved game (a .tqs file): the board as it stood, to go on with later.</extracomment>
        <translation>ゲームを セーブする</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tessarino state file (.tqs)|*.tqs</source>
        <translation>Tessarino セーブファイル (.tqs)|*.tqs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load puzzle state from file</source>
        <translation>セーブファイルを ひらく</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tessarino state file|*.tqs|All files|*.*</source>
        <translation>Tessarino セーブファイル|*.tqs|すべての ファイル|*.*</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play again</source>
        <translation>もう いちど</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another puzzle</source>
        <translation>ほかの パズル</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 pieces</source>
        <extracomment>Below a puzzle&apos;s name in the chooser: its count of pieces (%n stands for %1).</extracomment>
        <translation>
            <numerusform>%n ピース</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 piece</source>
        <translation>1 ピース</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Program error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle &quot;%1&quot; successfully completed!</source>
        <translation>やったね！ パズル「%1」が かんせいしたよ！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle state file no more needed. Do you want to delete it?</source>
        <translation>この セーブファイルは もう いらないよ。けしても いい？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder of this puzzle has a path longer than 255 bytes, so its state cannot be saved. Please move the puzzle folder to a shorter path.</source>
        <translation>このパズルのフォルダのパスが 255 バイトより長いため、セーブできません。パズルのフォルダを、パスの短い場所に移してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File already exists. Do you want to override it?</source>
        <translation>おなじ なまえの ファイルが あるよ。うわがきする？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File already exists. Please, choose another filename!</source>
        <translation>おなじ なまえの ファイルが あるよ。べつの なまえに してね！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzle state not saved. Do you want to save it before exiting?</source>
        <translation>まだ セーブして いないよ。おわる まえに セーブする？</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About &quot;Tessarino&quot;</source>
        <translation>「Tessarino」について</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classic puzzle game for kids.<byte value="xd"/>
<byte value="xd"/>
Version %1, made with love by the Tessarino developers, 2025-2026</source>
        <translation>こ⁠ど⁠も⁠の た⁠め⁠の ク⁠ラ⁠シ⁠ッ⁠ク⁠な パ⁠ズ⁠ル⁠ゲ⁠ー⁠ム⁠。<byte value="xd"/>
<byte value="xd"/>
バ⁠ー⁠ジ⁠ョ⁠ン %1⁠。2025⁠〜⁠2026⁠ね⁠ん⁠に Tessarino の か⁠い⁠は⁠つ⁠し⁠ゃ⁠が あ⁠い⁠を こ⁠め⁠て つ⁠く⁠り⁠ま⁠し⁠た⁠。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot write the settings file %1: %2</source>
        <translation>設定ファイル %1 に書き込めません：%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read the settings file %1: %2</source>
        <translation>設定ファイル %1 を読み込めません：%2</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The same puzzle once more, ready to start</source>
        <translation>おなじ パズルを もう いちど はじめから</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose another puzzle by its picture</source>
        <translation>えを みて ほかの パズルを えらぶ</translation>
    </message>
    <message>
        <location filename="../src/toolkit/error_guard.h" line="+22"/>
        <source>Unexpected error</source>
        <translation>予期しないエラー</translation>
    </message>
    <message>
        <location filename="../src/game/texts.h" line="-18"/>
        <source>Piece, row %1, column %2</source>
        <translation>ピース、%1 ぎょう %2 れつ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Piece, row %1, column %2, picked up</source>
        <translation>ピース、%1 ぎょう %2 れつ、えらんで いる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished picture</source>
        <translation>かんせいした え</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Marker of the picked-up piece</source>
        <translation>えらんだ ピースの しるし</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard cursor</source>
        <translation>キーボードの わく</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start scrambles the pieces, Show shows the finished picture, Restore brings the game back</source>
        <translation>スタートで ピースが まざり、みるで かんせいした えが みえ、つづけるで ゲームに もどるよ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Arrow keys move the keyboard cursor over the pieces, Enter picks up or puts down the piece under it, Escape puts a picked-up piece down</source>
        <translation>やじるしキーで わくが ピースの うえを うごき、エンターで したの ピースを えらんだり おいたり、エスケープで えらんだ ピースを おろすよ</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>The help page cannot be shown: no program could open it, and the file %1 cannot be read.</source>
        <translation>ヘルプページを表示できません。開けるプログラムがなく、ファイル %1 も読み込めません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No web browser could open the page %1. Please open this address in a web browser yourself.</source>
        <translation>ページ %1 を開けるブラウザがありません。このアドレスをブラウザで開いてください。</translation>
    </message>
    <message>
        <location filename="../src/base/regular_file.h" line="+15"/>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <location filename="../src/files/ini_reader.cpp" line="-31"/>
        <source>Cannot read %1: the file is larger than 1 MB, more than any puzzle description needs</source>
        <translation>%1 を読み込めません：ファイルが 1 MB より大きく、パズルの説明ファイルには大きすぎます</translation>
    </message>
    <message>
        <location filename="../src/files/puzzle_state.cpp" line="-62"/>
        <source>Cannot read the state file %1: %2</source>
        <translation>セーブファイル %1 を読み込めません：%2</translation>
    </message>
    <message>
        <location filename="../src/game/texts.h" line="+12"/>
        <source>Tessarino cannot start: it cannot tell where your home folder is, because neither XDG_DATA_HOME nor HOME is set.

Please start it from the desktop&apos;s menu, or set HOME to your home folder.</source>
        <translation>Tessarino を起動できません。XDG_DATA_HOME も HOME も設定されていないので、ホームフォルダがどこにあるか分かりません。

デスクトップのメニューから起動するか、HOME にホームフォルダを設定してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tessarino cannot start: it cannot make the folder %1 ready, where it keeps your puzzles, settings and help page.

Please check that nothing else of that name is in the way (a file, or a link that leads nowhere), that you may write there, and that the disk is not full. Then start Tessarino again.</source>
        <translation>Tessarino を起動できません。パズル、せってい、ヘルプページを置くフォルダ %1 を用意できません。

同じ名前のほかのもの（ファイルや、どこにもつながらないリンク）がじゃまをしていないか、そこに書き込めるか、ディスクがいっぱいでないかを確かめてください。それから Tessarino をもう一度起動してください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tessarino cannot start: it cannot make the link %1 to its own files.

Please check that you may write in that folder and that the disk is not full. Then start Tessarino again.</source>
        <translation>Tessarino を起動できません。自分のファイルへのリンク %1 を作れません。

そのフォルダに書き込めるか、ディスクがいっぱいでないかを確かめてください。それから Tessarino をもう一度起動してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino cannot start: its own files are missing from %1.

Please install Tessarino again.</source>
        <translation>Tessarino を起動できません。%1 に自分のファイルがありません。

Tessarino をもう一度インストールしてください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino cannot start: its folder cannot be made ready.

Please start it from a terminal with the command tessarino to read why.</source>
        <translation>Tessarino を起動できません。フォルダを用意できません。

理由を読むには、端末で tessarino コマンドで起動してください。</translation>
    </message>
    <message>
        <location filename="../src/toolkit/page_window.h" line="+21"/>
        <source>The help page %1 is too large to be shown: it holds %2 MB, and a help page needs less than %3 MB.

Please put the help page that came with Tessarino back in its place.</source>
        <translation>ヘルプページ %1 は大きすぎて表示できません。%2 MB ありますが、ヘルプページは %3 MB 未満で足ります。

Tessarino についてきたヘルプページを元の場所に戻してください。</translation>
    </message>
    <message>
        <location filename="../src/base/picture_batch.cpp" line="+103"/>
        <source>The picture %1 would bring this puzzle&apos;s pictures beyond %2 megapixels to decode, more than a puzzle may use</source>
        <translation>画像 %1 を読み込むと、このパズルの画像が %2 メガピクセルを超えます。パズルで使える量を超えています</translation>
    </message>
    <message>
        <location filename="../src/toolkit/dialog_file_types.cpp" line="+10"/>
        <source>Saved game</source>
        <extracomment>The Type column of the Open and Save As dialogs, for a saved game&apos;s file.</extracomment>
        <translation>セーブファイル</translation>
    </message>
    <message>
        <location filename="../src/toolkit/puzzle_chooser.cpp" line="+23"/>
        <source>Up one folder</source>
        <translation>ひとつ うえの フォルダ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzles</source>
        <translation>パズル</translation>
    </message>
    <message>
        <location filename="../src/game/texts.h" line="-90"/>
        <source>Sound</source>
        <translation>おと</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Cannot write the sound setting file %1: %2</source>
        <translation>音の設定ファイル %1 に書き込めません: %2</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>A new puzzle has come from the Puzzle Maker. This game is not saved. Do you want to save it first?</source>
        <translation>パズルメーカーから あたらしい パズルが きたよ。この ゲームは まだ セーブして いないよ。さきに セーブする?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Free software under the licence GPL-3.0-or-later. To learn more, choose %1.</source>
        <translation>じゆうな ソフトウェアで、ライセンスは GPL-3.0-or-later だよ。もっと しりたい ときは %1 を えらんでね。</translation>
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
画像は拡大または縮小され、形が盤と違うときは両側を同じだけ切り取って、
ゲームの 1200 x 600 ピクセルに収まる最大の盤になります。--rows、--cols、
--pieces のどれも指定しないと約 %1 ピースになります。--rows と --cols の
片方だけを指定すると、ピースがほぼ正方形になるようにもう片方が決まります。

パズルのフォルダは OUTPUT/NAME です。&quot;P016 - Merry Xmas&quot; のような名前は
フォルダ名に番号を残し、ゲームには &quot;Merry Xmas&quot; と表示されます。フォルダ名に
使えない文字 (&quot;/&quot;、&quot;\&quot;、&quot;:&quot;、制御文字、先頭の点) は除かれるので、フォルダは
必ず OUTPUT の中にできます。
--output がないと、フォルダは %2 に入ります。
インストールしたゲームのパズルフォルダです。ゲームの パズル &gt; あたらしい パズル... で選んでください。

例:
  tessarino-mkpuzzle --rows 3 --cols 4 --name &quot;うみ 2025&quot; beach.jpg
</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>--%1 needs a whole number, not &quot;%2&quot;</source>
        <translation>--%1 には整数が必要です (&quot;%2&quot; ではなく)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--name-lang needs a language and a name, such as de=&quot;Frohe Weihnachten&quot;, not &quot;%1&quot;</source>
        <translation>--name-lang には言語と名前が必要です (例: de=&quot;Frohe Weihnachten&quot;、&quot;%1&quot; ではなく)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--name-lang gives %1 twice</source>
        <translation>--name-lang で %1 が 2 回指定されています</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--format must be jpg, png or bmp, not &quot;%1&quot;</source>
        <translation>--format は jpg、png、bmp のどれかです (&quot;%1&quot; ではなく)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>give the picture to turn into a puzzle</source>
        <translation>パズルにする画像を指定してください</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give one picture only</source>
        <translation>画像は 1 つだけ指定してください</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>give either --pieces or --rows and --cols</source>
        <translation>--pieces か、--rows と --cols のどちらかを指定してください</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--number must be 0 to 999, not %1</source>
        <translation>--number は 0 から 999 です (%1 ではなく)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the name &quot;%1&quot; leaves nothing to name a folder with</source>
        <translation>名前 &quot;%1&quot; からはフォルダ名に使える文字が残りません</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--output needs a folder</source>
        <translation>--output にはフォルダが必要です</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The picture to cut into pieces.</source>
        <translation>ピースに切り分ける画像。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rows of pieces, 1 to 8.</source>
        <translation>ピースの行の数、1 から 8。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Columns of pieces, 1 to 15.</source>
        <translation>ピースの列の数、1 から 15。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About N pieces in all (1 to 120); rows and columns are chosen for nearly square pieces. Default %1.</source>
        <translation>全部で約 N ピース (1 から 120)。ピースがほぼ正方形になるように行と列を決めます。既定は %1。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The puzzle&apos;s name, also its folder&apos;s name (default: the picture&apos;s file name).</source>
        <translation>パズルの名前。フォルダの名前にもなります (既定: 画像のファイル名)。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The puzzle&apos;s name in the language xx (de, fr, ja, ...), shown when the game speaks it, such as de=&quot;Frohe Weihnachten&quot;. Give it once for each language.</source>
        <translation>言語 xx (de、fr、ja など) でのパズルの名前。ゲームがその言語で表示するときに使います。例: de=&quot;Frohe Weihnachten&quot;。言語ごとに 1 回ずつ指定します。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Put &quot;Pnnn - &quot; in front of the folder name (0 to 999).</source>
        <translation>フォルダ名の前に &quot;Pnnn - &quot; を付けます (0 から 999)。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Picture format of the puzzle&apos;s files: jpg, png or bmp (default jpg).</source>
        <translation>パズルの画像の形式: jpg、png、bmp (既定は jpg)。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Folder that receives the puzzle folder (default: the game&apos;s puzzles folder, see below).</source>
        <translation>パズルのフォルダを作る場所 (既定: ゲームのパズルフォルダ、下を参照)。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The puzzle&apos;s update note (default: today&apos;s date).</source>
        <translation>パズルの更新メモ (既定: 今日の日付)。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print nothing but errors.</source>
        <translation>エラーだけを表示します。</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+38"/>
        <source> (see --help)</source>
        <translation> (--help を参照)</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Made &quot;%1&quot;: %2 x %3 pieces of %4 x %5 pixels in %6</source>
        <translation>&quot;%1&quot; を作りました: %2 x %3 ピース、1 ピース %4 x %5 ピクセル、場所 %6</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>Turns a picture (JPEG, HEIC, WebP, PNG, BMP or GIF) into a Tessarino puzzle folder.</source>
        <translation>画像 (JPEG、HEIC、WebP、PNG、BMP、GIF) を Tessarino のパズルフォルダにします。</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Replace an existing puzzle folder of the same name; only its own files are removed, and a folder holding anything else is left alone.</source>
        <translation>同じ名前の既存のパズルフォルダを置き換えます。消すのはそのパズル自身のファイルだけで、ほかのものがあるフォルダには手を付けません。</translation>
    </message>
</context>
</TS>
