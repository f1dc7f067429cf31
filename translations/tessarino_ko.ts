<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>MakerWindow</name>
    <message>
        <location filename="../tools/maker_window/maker_texts.h" line="+14"/>
        <source>Tessarino Puzzle Maker</source>
        <translation>Tessarino 퍼즐 만들기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1. Choose a picture</source>
        <translation>1. 그림 고르기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open picture...</source>
        <translation>그림 열기...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>or drop one on this window</source>
        <translation>또는 이 창에 끌어다 놓으십시오</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop a photo here, or push &quot;Open picture...&quot; to choose one.</source>
        <translation>여기에 사진을 끌어다 놓거나 “그림 열기...”를 눌러 고르십시오.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>2. Choose the pieces</source>
        <translation>2. 조각 수 정하기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rows:</source>
        <translation>행:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns:</source>
        <translation>열:</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 pieces: %2 rows of %3</source>
        <extracomment>Under the rows and columns: &quot;12 pieces: 3 rows of 4&quot;. Say the count of pieces with %n (it stands for %1) in your plural forms, and the rows (%2) and pieces per row (%3) so that they read right for any number, 1 too.</extracomment>
        <translation>
            <numerusform>%n조각: %2행 × %3열</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 piece: the whole picture</source>
        <translation>1조각: 그림 전체</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The shaded parts at the edges are left out.</source>
        <translation>가장자리의 어둡게 칠한 부분은 퍼즐에 들어가지 않습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Give it a name</source>
        <translation>3. 이름 붙이기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder: %1</source>
        <translation>폴더: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a name with a letter or digit in it.</source>
        <translation>글자나 숫자가 들어간 이름을 입력하십시오.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make puzzle</source>
        <translation>퍼즐 만들기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play it now</source>
        <translation>지금 해 보기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Making the puzzle...</source>
        <translation>퍼즐을 만드는 중...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is ready in your puzzles folder.</source>
        <translation>퍼즐 폴더에 “%1” 퍼즐이 준비되었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a picture</source>
        <translation>그림 고르기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (%1)</source>
        <translation>그림 (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; cannot be found. It may have been moved or deleted.</source>
        <translation>“%1” 파일을 찾을 수 없습니다. 옮겨졌거나 삭제되었을 수 있습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is a folder. Please choose one of the pictures inside it.</source>
        <translation>“%1”은(는) 폴더입니다. 폴더 안에 있는 그림 가운데 하나를 고르십시오.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is not a picture.

Please choose a photo or another picture, such as a JPEG or PNG file.</source>
        <translation>“%1”은(는) 그림 파일이 아닙니다.

JPEG나 PNG 파일 같은 사진이나 다른 그림을 고르십시오.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is a picture, but it is damaged and cannot be read.

Please choose another picture.</source>
        <translation>“%1”은(는) 그림 파일이지만 손상되어 읽을 수 없습니다.

다른 그림을 고르십시오.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is too large to be made into a puzzle.

Please choose a smaller picture.</source>
        <translation>“%1”은(는) 너무 커서 퍼즐로 만들 수 없습니다.

더 작은 그림을 고르십시오.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace puzzle?</source>
        <translation>퍼즐 바꾸기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is already a puzzle called &quot;%1&quot; in your puzzles folder.

Do you want to replace it with the new one?</source>
        <translation>퍼즐 폴더에 “%1” 퍼즐이 이미 있습니다.

새 퍼즐로 바꾸시겠습니까?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is already a folder called &quot;%1&quot; in your puzzles folder, and it is not a puzzle.

Please give the puzzle another name.</source>
        <translation>퍼즐 폴더에 “%1” 폴더가 이미 있는데, 이 폴더는 퍼즐이 아닙니다.

퍼즐에 다른 이름을 붙이십시오.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is already a puzzle called &quot;%1&quot; in your puzzles folder. It comes with the game (or is kept in another folder), so it cannot be replaced.

Please give the puzzle another name.</source>
        <translation>퍼즐 폴더에 “%1” 퍼즐이 이미 있습니다. 이 퍼즐은 게임에 들어 있는 것(또는 다른 폴더에 있는 것)이라서 바꿀 수 없습니다.

퍼즐에 다른 이름을 붙이십시오.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder &quot;%1&quot; in your puzzles folder holds other files besides a puzzle, so it is left as it is.

Please give the puzzle another name.</source>
        <translation>퍼즐 폴더의 “%1” 폴더에는 퍼즐 말고도 다른 파일이 들어 있어서 그대로 둡니다.

퍼즐에 다른 이름을 붙이십시오.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is not enough room on the disk for the puzzle.

Please make some room, for example by emptying the wastebasket, and push &quot;Make puzzle&quot; again.</source>
        <translation>디스크에 퍼즐을 저장할 공간이 부족합니다.

휴지통을 비우는 등 공간을 확보한 다음 “퍼즐 만들기”를 다시 누르십시오.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino Puzzle Maker cannot tell where your puzzles folder is: neither XDG_DATA_HOME nor HOME is set, so it makes no puzzle.

Please start it from the desktop&apos;s menu, or set HOME to your home folder.</source>
        <translation>Tessarino 퍼즐 만들기가 퍼즐 폴더의 위치를 알 수 없어 퍼즐을 만들지 않습니다. XDG_DATA_HOME도 HOME도 설정되어 있지 않습니다.

데스크톱 메뉴에서 실행하거나, HOME을 홈 폴더로 설정하십시오.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The puzzle could not be made.

%1</source>
        <translation>퍼즐을 만들지 못했습니다.

%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The game could not be started.

Start Tessarino from the menu and choose the puzzle with Puzzle &gt; New. It is in %1.</source>
        <translation>게임을 시작하지 못했습니다.

메뉴에서 Tessarino를 실행하고 퍼즐 &gt; 새 퍼즐에서 퍼즐을 고르십시오. 퍼즐은 %1에 있습니다.</translation>
    </message>
    <message>
        <location filename="../tools/maker_window/maker_window.h" line="+38"/>
        <source>Easy</source>
        <extracomment>The levels are buttons a parent pushes to choose how many pieces: Easy is 2 x 3, Medium 4 x 4, Hard 6 x 10, Expert 8 x 15. Each button is about 70 pixels wide.</extracomment>
        <translation>쉬움</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard</source>
        <translation>어려움</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expert</source>
        <translation>달인</translation>
    </message>
</context>
<context>
    <name>PuzzleMaker</name>
    <message>
        <location filename="../tools/mkpuzzle/puzzle_maker.cpp" line="+63"/>
        <source>the disk is full: there is no room for %1</source>
        <translation>디스크가 가득 찼습니다. %1을(를) 저장할 공간이 없습니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot write the picture %1</source>
        <translation>그림 %1을(를) 쓸 수 없습니다</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>cannot write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the game cannot open the puzzle: %1</source>
        <translation>게임이 퍼즐을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>the game reads the puzzle differently from how it was written</source>
        <translation>게임이 읽은 퍼즐이 만든 퍼즐과 다릅니다</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>will not replace %1: its puzzle.ini is not a puzzle description</source>
        <translation>%1을(를) 바꾸지 않습니다: 그 안의 puzzle.ini가 퍼즐 설명 파일이 아닙니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>will not replace %1: cannot read %2</source>
        <translation>%1을(를) 바꾸지 않습니다: %2을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>will not replace %1: it is a link to a puzzle kept elsewhere, such as one that comes with the game</source>
        <translation>%1을(를) 바꾸지 않습니다: 게임에 들어 있는 퍼즐처럼 다른 곳에 있는 퍼즐로 가는 링크입니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+10"/>
        <source>will not replace %1: it is not a puzzle folder</source>
        <translation>%1을(를) 바꾸지 않습니다: 퍼즐 폴더가 아닙니다</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>will not replace %1: it holds %2, which is not part of the puzzle; move it away first</source>
        <translation>%1을(를) 바꾸지 않습니다: 퍼즐에 속하지 않는 %2이(가) 들어 있습니다. 먼저 다른 곳으로 옮기십시오</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot move %1 to %2</source>
        <translation>%1을(를) %2(으)로 옮길 수 없습니다</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>a puzzle has 1 to %1 rows, not %2</source>
        <translation>퍼즐의 행 수는 1~%1이어야 합니다(지정한 값: %2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a puzzle has 1 to %1 columns, not %2</source>
        <translation>퍼즐의 열 수는 1~%1이어야 합니다(지정한 값: %2)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a puzzle has 1 to %1 pieces, not %2</source>
        <translation>퍼즐의 조각 수는 1~%1이어야 합니다(지정한 값: %2)</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 is a link to a puzzle kept elsewhere, such as one that comes with the game; choose another --name</source>
        <translation>%1은(는) 게임에 들어 있는 퍼즐처럼 다른 곳에 있는 퍼즐로 가는 링크입니다. 다른 --name을 지정하십시오</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already exists; choose another --name or add --replace</source>
        <translation>%1이(가) 이미 있습니다. 다른 --name을 지정하거나 --replace를 추가하십시오</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+10"/>
        <source>cannot make the folder %1</source>
        <translation>%1 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>cannot write into %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>making %1 x %2 pieces of %3 x %4 pixels</source>
        <translation>%3 x %4 픽셀 조각 %1 x %2개를 만드는 중</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>cut row %1 of %2</source>
        <translation>%2행 중 %1번째 행을 잘랐습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>checking that the game opens it</source>
        <translation>게임에서 열리는지 확인하는 중</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>will not replace %1: something was put into it meanwhile</source>
        <translation>%1을(를) 바꾸지 않습니다: 그사이에 무언가가 들어왔습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot move the new puzzle to %1; the old one is kept</source>
        <translation>새 퍼즐을 %1(으)로 옮길 수 없습니다. 예전 퍼즐은 그대로 남아 있습니다</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>kept files that appeared in the old puzzle folder in %1</source>
        <translation>예전 퍼즐 폴더에 새로 생긴 파일은 %1에 보관했습니다</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>neither XDG_DATA_HOME nor HOME is set</source>
        <translation>XDG_DATA_HOME도 HOME도 설정되어 있지 않습니다</translation>
    </message>
    <message>
        <location filename="../tools/mkpuzzle/source_picture.cpp" line="+30"/>
        <source>%1 is not a picture that can be read (%2); give a JPEG, PNG, HEIC, WebP, BMP or GIF file</source>
        <translation>%1은(는) 읽을 수 있는 그림이 아닙니다(%2). JPEG, PNG, HEIC, WebP, BMP, GIF 파일을 지정하십시오</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is damaged or incomplete (%2); nothing was made from it</source>
        <translation>%1이(가) 손상되었거나 불완전합니다(%2). 아무것도 만들지 않았습니다</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is not a regular file, not a picture file</source>
        <translation>%1은(는) 일반 파일이 아니어서 그림 파일로 쓸 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is a folder, not a picture</source>
        <translation>%1은(는) 그림이 아니라 폴더입니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a named pipe, not a picture file</source>
        <translation>%1은(는) 그림 파일이 아니라 이름 있는 파이프입니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a socket, not a picture file</source>
        <translation>%1은(는) 그림 파일이 아니라 소켓입니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a device, not a picture file</source>
        <translation>%1은(는) 그림 파일이 아니라 장치입니다</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+17"/>
        <source>there is no file %1</source>
        <translation>%1 파일이 없습니다</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+17"/>
        <location line="+356"/>
        <source>cannot read %1: %2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="-349"/>
        <source>cannot read %1</source>
        <translation>%1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>%1 is too large to read: %2 x %3 pixels</source>
        <translation>%1은(는) 너무 커서 읽을 수 없습니다: %2 x %3 픽셀</translation>
    </message>
    <message>
        <location line="+60"/>
        <location line="+94"/>
        <source>%1 is too large to read</source>
        <translation>%1은(는) 너무 커서 읽을 수 없습니다</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>no pixels</source>
        <translation>픽셀이 없습니다</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>it ends before its picture does</source>
        <translation>그림이 끝나기 전에 파일이 끝납니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is shorter than its header says</source>
        <translation>파일이 헤더에 적힌 것보다 짧습니다</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>a HEIF kind this system cannot decode</source>
        <translation>이 시스템에서 디코딩할 수 없는 종류의 HEIF입니다</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <location filename="../src/toolkit/qt_texts.cpp" line="+56"/>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcut</source>
        <translation>바로 가기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <location line="-47"/>
        <source>Look in:</source>
        <translation>다음에서 찾기:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File &amp;name:</source>
        <translation>파일 이름(&amp;N):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Directory:</source>
        <translation>폴더:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files of type:</source>
        <translation>파일 형식:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open</source>
        <translation>열기(&amp;O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Choose</source>
        <translation>선택(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Directory</source>
        <translation>폴더 찾기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Directory</source>
        <translation>상위 폴더</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create New Folder</source>
        <translation>새 폴더 만들기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List View</source>
        <translation>목록 보기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detail View</source>
        <translation>자세히 보기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go back</source>
        <translation>뒤로 이동</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go forward</source>
        <translation>앞으로 이동</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to the parent directory</source>
        <translation>상위 폴더로 이동</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a New Folder</source>
        <translation>새 폴더 만들기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change to list view mode</source>
        <translation>목록 보기 모드로 전환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change to detail view mode</source>
        <translation>자세히 보기 모드로 전환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidebar</source>
        <translation>사이드바</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List of places and bookmarks</source>
        <translation>장소와 책갈피 목록</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recent Places</source>
        <translation>최근 장소</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Folder</source>
        <translation>새 폴더(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename</source>
        <translation>이름 바꾸기(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show &amp;hidden files</source>
        <translation>숨김 파일 표시(&amp;H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>&apos;%1&apos;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not delete directory.</source>
        <translation>폴더를 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
폴더를 찾을 수 없습니다.
폴더 이름이 올바른지 확인하십시오.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
파일을 찾을 수 없습니다.
파일 이름이 올바른지 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>형식</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <location line="+17"/>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <location line="-10"/>
        <source>Show Details...</source>
        <translation>자세한 정보 표시...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Details...</source>
        <translation>자세한 정보 숨기기...</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location line="-8"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>QSaveFile</name>
    <message>
        <location filename="../src/base/file_replace.cpp" line="+21"/>
        <source>Existing file %1 is not writable</source>
        <translation>기존 파일 %1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filename refers to a directory</source>
        <translation>파일 이름이 폴더를 가리킵니다</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <location filename="../src/toolkit/qt_texts.cpp" line="+12"/>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy &amp;Link Location</source>
        <translation>링크 주소 복사(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../src/base/system_error.cpp" line="+10"/>
        <source>No such file or directory</source>
        <translation>파일이나 폴더가 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Permission denied</source>
        <translation>권한이 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No space left on device</source>
        <translation>디스크에 남은 공간이 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read-only file system</source>
        <translation>읽기 전용 파일 시스템입니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>폴더입니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>폴더가 아닙니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>파일 이름이 너무 깁니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many levels of symbolic links</source>
        <translation>심볼릭 링크가 너무 여러 단계로 이어져 있습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>입출력 오류</translation>
    </message>
</context>
<context>
    <name>Tessarino</name>
    <message>
        <location filename="../src/base/picture_batch.cpp" line="+103"/>
        <source>The picture %1 would bring this puzzle&apos;s pictures beyond %2 megapixels to decode, more than a puzzle may use</source>
        <translation>그림 %1까지 읽으면 이 퍼즐의 그림이 %2메가픽셀을 넘게 되어, 퍼즐 하나에 쓸 수 있는 양보다 많아집니다</translation>
    </message>
    <message>
        <location filename="../src/base/picture_file.cpp" line="+36"/>
        <source>Picture file not found: %1</source>
        <translation>그림 파일을 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+111"/>
        <location line="+30"/>
        <source>Cannot read the picture %1 (%2)</source>
        <translation>그림 %1을(를) 읽을 수 없습니다 (%2)</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Unknown picture file extension &quot;%1&quot;: %2</source>
        <translation>알 수 없는 그림 파일 확장자 “%1”: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The picture %1 claims %2 x %3 pixels, more than a puzzle may use</source>
        <translation>그림 %1의 크기가 %2 x %3 픽셀이라고 되어 있는데, 퍼즐에 쓸 수 있는 크기보다 큽니다</translation>
    </message>
    <message>
        <location filename="../src/base/regular_file.h" line="+15"/>
        <source>Not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <location filename="../src/files/ini_reader.cpp" line="+12"/>
        <source>Cannot read %1: the file is larger than 1 MB, more than any puzzle description needs</source>
        <translation>%1을(를) 읽을 수 없습니다: 파일이 1MB보다 커서, 퍼즐 설명 파일에 필요한 크기를 넘습니다</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cannot read %1: %2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open %1: %2</source>
        <translation>%1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../src/files/int_text.cpp" line="+66"/>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>“%1”은(는) 올바른 정수가 아닙니다</translation>
    </message>
    <message>
        <location filename="../src/files/piece_id.cpp" line="+29"/>
        <source>Invalid piece id &quot;%1&quot;: no picture can be loaded for it</source>
        <translation>잘못된 조각 번호 “%1”: 이 조각의 그림을 불러올 수 없습니다</translation>
    </message>
    <message>
        <location filename="../src/files/puzzle_file.cpp" line="+19"/>
        <source>Invalid configuration file: </source>
        <translation>퍼즐 설명 파일이 잘못되었습니다: </translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Puzzle incompatible with actual application version</source>
        <translation>이 퍼즐은 지금 버전의 게임과 맞지 않습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid puzzle directory</source>
        <translation>퍼즐 폴더가 잘못되었습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Puzzle files not found</source>
        <translation>퍼즐 파일을 찾을 수 없습니다</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid number of puzzle piece rows</source>
        <translation>조각의 행 수가 잘못되었습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid number of puzzle piece columns</source>
        <translation>조각의 열 수가 잘못되었습니다</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid puzzle height</source>
        <translation>퍼즐의 높이가 잘못되었습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid puzzle width</source>
        <translation>퍼즐의 너비가 잘못되었습니다</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Default puzzle configuration file not found!</source>
        <translation>기본 퍼즐의 설명 파일을 찾을 수 없습니다!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle configuration file not found!</source>
        <translation>퍼즐 설명 파일을 찾을 수 없습니다!</translation>
    </message>
    <message>
        <location filename="../src/files/puzzle_state.cpp" line="+19"/>
        <source>Cannot read the state file %1: %2</source>
        <translation>저장한 게임 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>File not found</source>
        <translation>파일을 찾을 수 없습니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+15"/>
        <location line="+6"/>
        <source>Access denied</source>
        <translation>접근이 거부되었습니다</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Read past end of file</source>
        <translation>파일이 너무 짧습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Path not found</source>
        <translation>경로를 찾을 수 없습니다</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Disk write error</source>
        <translation>디스크 쓰기 오류</translation>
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
        <translation>퍼즐: 부활절 (12조각)</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Puzzle: %1 (%2 pieces).</source>
        <extracomment>The title above the board: the puzzle&apos;s name and its count of pieces. Say the count with %n in the language&apos;s plural forms (%n stands for %2).</extracomment>
        <translation>
            <numerusform>퍼즐: %1 (%n조각)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>시작하기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>그림 보기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore</source>
        <translation>계속하기</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Push the START button to begin...</source>
        <translation>시작하기 버튼을 눌러 봐요...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click a puzzle piece to select it for moving (to unselect it, click it again). Then click at the position, where you think, it fits correctly (the piece, that was there, being placed at its old position). You may view the completed puzzle with the SHOW button and restore it as it is now, later.</source>
        <translation>조각을 클릭해서 골라요(다시 클릭하면 취소). 들어갈 자리를 클릭하면 두 조각이 바뀌어요. 그림 보기로 완성된 그림을 보고, 계속하기로 돌아와요.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Push RESTORE to restore the puzzle at where you left...</source>
        <translation>계속하기 버튼을 누르면 하던 곳부터 다시 할 수 있어요...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Puzzle</source>
        <extracomment>The first menu of the menu bar: starting, loading, saving a game and leaving.</extracomment>
        <translation>퍼즐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New ...</source>
        <translation>새 퍼즐...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open ...</source>
        <translation>게임 불러오기...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As ...</source>
        <translation>게임 저장하기...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update</source>
        <extracomment>A menu of the menu bar whose one item shows where more puzzles come from (the help page&apos;s &quot;More puzzles&quot; part); it updates nothing. Say it as &quot;more&quot; or &quot;get more&quot; reads.</extracomment>
        <translation>더 받기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puzzle download</source>
        <extracomment>Opens the help page at its &quot;More puzzles&quot; part: how to make a puzzle from a photo and share it. The game itself downloads nothing.</extracomment>
        <translation>퍼즐 내려받기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>State files override</source>
        <extracomment>A submenu of Options: what Save As does when the chosen file (a saved game, a &quot;state file&quot;) already exists. Its three items say it: ask, replace, never replace.</extracomment>
        <translation>저장한 게임 덮어쓰기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask before overriding a file</source>
        <translation>덮어쓰기 전에 물어보기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Override files without asking</source>
        <translation>묻지 않고 덮어쓰기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never override state files</source>
        <translation>저장한 게임은 덮어쓰지 않기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>State files deletion</source>
        <extracomment>A submenu of Options: what happens to a saved game&apos;s file once Open has put the game back on the board: ask, delete it, never delete it.</extracomment>
        <translation>저장한 게임 지우기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask before deleting a file</source>
        <translation>지우기 전에 물어보기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatically delete files</source>
        <translation>묻지 않고 지우기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Never delete state files</source>
        <translation>저장한 게임은 지우지 않기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ask for state saving on exit</source>
        <extracomment>A check item of Options: Exit (and the close box) offers to save an unfinished game.</extracomment>
        <translation>끝낼 때 저장할지 물어보기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound</source>
        <translation>소리</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+100"/>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>About</source>
        <translation>Tessarino 정보</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select puzzle directory</source>
        <translation>퍼즐 폴더 고르기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save current puuzle state as</source>
        <extracomment>A &quot;state file&quot; is a saved game (a .tqs file): the board as it stood, to go on with later.</extracomment>
        <translation>게임 저장하기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tessarino state file (.tqs)|*.tqs</source>
        <translation>Tessarino에서 저장한 게임 (.tqs)|*.tqs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load puzzle state from file</source>
        <translation>저장한 게임 불러오기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tessarino state file|*.tqs|All files|*.*</source>
        <translation>Tessarino에서 저장한 게임|*.tqs|모든 파일|*.*</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play again</source>
        <translation>다시 하기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another puzzle</source>
        <translation>다른 퍼즐</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 pieces</source>
        <extracomment>Below a puzzle&apos;s name in the chooser: its count of pieces (%n stands for %1).</extracomment>
        <translation>
            <numerusform>%n조각</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 piece</source>
        <translation>1조각</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Program error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle &quot;%1&quot; successfully completed!</source>
        <translation>잘했어요! “%1” 퍼즐을 다 맞췄어요!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle state file no more needed. Do you want to delete it?</source>
        <translation>이 저장한 게임은 이제 필요 없어요. 지울까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder of this puzzle has a path longer than 255 bytes, so its state cannot be saved. Please move the puzzle folder to a shorter path.</source>
        <translation>이 퍼즐 폴더의 경로가 255바이트보다 길어서 게임을 저장할 수 없습니다. 퍼즐 폴더를 경로가 더 짧은 곳으로 옮기십시오.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File already exists. Do you want to override it?</source>
        <translation>같은 이름의 파일이 벌써 있어요. 덮어쓸까요?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File already exists. Please, choose another filename!</source>
        <translation>같은 이름의 파일이 벌써 있어요. 다른 이름을 골라 줘요!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzle state not saved. Do you want to save it before exiting?</source>
        <translation>게임을 아직 저장하지 않았어요. 끝내기 전에 저장할까요?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A new puzzle has come from the Puzzle Maker. This game is not saved. Do you want to save it first?</source>
        <translation>퍼즐 만들기에서 새 퍼즐이 왔어요. 이 게임은 아직 저장하지 않았어요. 먼저 저장할까요?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About &quot;Tessarino&quot;</source>
        <translation>“Tessarino” 정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classic puzzle game for kids.<byte value="xd"/>
<byte value="xd"/>
Version %1, made with love by the Tessarino developers, 2025-2026</source>
        <translation>어린이를 위한 클래식 퍼즐 게임이에요.<byte value="xd"/>
<byte value="xd"/>
버전 %1. Tessarino 개발자들이 2025-2026년에 사랑을 담아 만들었어요.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Free software under the licence GPL-3.0-or-later. To learn more, choose %1.</source>
        <translation>GPL-3.0-or-later 라이선스를 따르는 자유 소프트웨어예요. 더 알고 싶으면 %1 메뉴를 골라요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The help page cannot be shown: no program could open it, and the file %1 cannot be read.</source>
        <translation>도움말 페이지를 보여 줄 수 없습니다. 이 페이지를 열 수 있는 프로그램이 없고, %1 파일도 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No web browser could open the page %1. Please open this address in a web browser yourself.</source>
        <translation>웹 브라우저에서 %1 페이지를 열지 못했습니다. 웹 브라우저에서 이 주소를 직접 여십시오.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write the settings file %1: %2</source>
        <translation>설정 파일 %1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read the settings file %1: %2</source>
        <translation>설정 파일 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write the sound setting file %1: %2</source>
        <translation>소리 설정 파일 %1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino cannot start: it cannot tell where your home folder is, because neither XDG_DATA_HOME nor HOME is set.

Please start it from the desktop&apos;s menu, or set HOME to your home folder.</source>
        <translation>Tessarino를 시작할 수 없습니다. XDG_DATA_HOME도 HOME도 설정되어 있지 않아서 홈 폴더의 위치를 알 수 없습니다.

데스크톱 메뉴에서 실행하거나, HOME을 홈 폴더로 설정하십시오.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tessarino cannot start: it cannot make the folder %1 ready, where it keeps your puzzles, settings and help page.

Please check that nothing else of that name is in the way (a file, or a link that leads nowhere), that you may write there, and that the disk is not full. Then start Tessarino again.</source>
        <translation>Tessarino를 시작할 수 없습니다. 퍼즐과 설정과 도움말 페이지를 보관하는 %1 폴더를 준비할 수 없습니다.

같은 이름의 다른 것(파일이나 아무 데도 가리키지 않는 링크)이 있지 않은지, 그곳에 쓸 권한이 있는지, 디스크가 가득 차지 않았는지 확인하십시오. 그런 다음 Tessarino를 다시 시작하십시오.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tessarino cannot start: it cannot make the link %1 to its own files.

Please check that you may write in that folder and that the disk is not full. Then start Tessarino again.</source>
        <translation>Tessarino를 시작할 수 없습니다. 게임 파일로 가는 링크 %1을(를) 만들 수 없습니다.

그 폴더에 쓸 권한이 있는지, 디스크가 가득 차지 않았는지 확인하십시오. 그런 다음 Tessarino를 다시 시작하십시오.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino cannot start: its own files are missing from %1.

Please install Tessarino again.</source>
        <translation>Tessarino를 시작할 수 없습니다. %1에 게임 파일이 없습니다.

Tessarino를 다시 설치하십시오.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tessarino cannot start: its folder cannot be made ready.

Please start it from a terminal with the command tessarino to read why.</source>
        <translation>Tessarino를 시작할 수 없습니다. 게임 폴더를 준비할 수 없습니다.

터미널에서 tessarino 명령으로 실행하면 이유를 볼 수 있습니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Piece, row %1, column %2</source>
        <translation>조각, %1행 %2열</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Piece, row %1, column %2, picked up</source>
        <translation>조각, %1행 %2열, 선택됨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished picture</source>
        <translation>다 맞춘 그림</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Marker of the picked-up piece</source>
        <translation>고른 조각 표시</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard cursor</source>
        <translation>키보드 커서</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start scrambles the pieces, Show shows the finished picture, Restore brings the game back</source>
        <translation>시작하기는 조각을 섞고, 그림 보기는 다 맞춘 그림을 보여 주고, 계속하기는 하던 게임으로 돌아가요</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Arrow keys move the keyboard cursor over the pieces, Enter picks up or puts down the piece under it, Escape puts a picked-up piece down</source>
        <translation>방향키로 키보드 커서를 조각 위로 움직여요. Enter로 커서 아래 조각을 고르거나 내려놓고, Esc로 고른 조각을 내려놓아요</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The same puzzle once more, ready to start</source>
        <translation>같은 퍼즐을 한 번 더 해요. 바로 시작할 수 있어요</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose another puzzle by its picture</source>
        <translation>그림을 보고 다른 퍼즐을 골라요</translation>
    </message>
    <message>
        <location filename="../src/toolkit/dialog_file_types.cpp" line="+10"/>
        <source>Saved game</source>
        <extracomment>The Type column of the Open and Save As dialogs, for a saved game&apos;s file.</extracomment>
        <translation>저장한 게임</translation>
    </message>
    <message>
        <location filename="../src/toolkit/error_guard.h" line="+22"/>
        <source>Unexpected error</source>
        <translation>예상하지 못한 오류</translation>
    </message>
    <message>
        <location filename="../src/toolkit/page_window.h" line="+21"/>
        <source>The help page %1 is too large to be shown: it holds %2 MB, and a help page needs less than %3 MB.

Please put the help page that came with Tessarino back in its place.</source>
        <translation>도움말 페이지 %1이(가) 너무 커서 보여 줄 수 없습니다. 크기가 %2MB인데, 도움말 페이지는 %3MB보다 작아야 합니다.

Tessarino와 함께 설치된 도움말 페이지를 원래 자리에 되돌려 놓으십시오.</translation>
    </message>
    <message>
        <location filename="../src/toolkit/puzzle_chooser.cpp" line="+23"/>
        <source>Up one folder</source>
        <translation>위 폴더로</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzles</source>
        <translation>퍼즐</translation>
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
그림은 크기가 조절되고, 모양이 판과 다르면 양쪽을 똑같이 잘라 내어
게임의 1200 x 600 영역에 들어가는 가장 큰 판이 됩니다.
--rows, --cols, --pieces를 모두 빼면 조각이 약 %1개가 되고,
--rows와 --cols 중 하나만 주면 조각이 거의 정사각형이 되도록
나머지 하나가 정해집니다.

퍼즐 폴더는 OUTPUT/NAME입니다. &quot;P016 - Merry Xmas&quot; 같은 이름은
폴더 이름에 번호를 남기고, 게임에는 &quot;Merry Xmas&quot;가 보입니다.
폴더 이름에 쓸 수 없는 문자(&quot;/&quot;, &quot;\&quot;, &quot;:&quot;, 제어 문자, 맨 앞의 점)는
빠지므로 폴더는 언제나 OUTPUT 안에 만들어집니다.
--output이 없으면 폴더는 설치된 게임의 퍼즐 폴더인
%2에 만들어집니다. 게임에서 퍼즐 &gt; 새 퍼즐로 고르십시오.

예:
  tessarino-mkpuzzle --rows 3 --cols 4 --name &quot;바닷가 2025&quot; beach.jpg
</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>--%1 needs a whole number, not &quot;%2&quot;</source>
        <translation>--%1에는 정수가 필요합니다(지정한 값: &quot;%2&quot;)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--name-lang needs a language and a name, such as de=&quot;Frohe Weihnachten&quot;, not &quot;%1&quot;</source>
        <translation>--name-lang에는 de=&quot;Frohe Weihnachten&quot;처럼 언어와 이름이 필요합니다(지정한 값: &quot;%1&quot;)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--name-lang gives %1 twice</source>
        <translation>--name-lang에 %1이(가) 두 번 있습니다</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--format must be jpg, png or bmp, not &quot;%1&quot;</source>
        <translation>--format은 jpg, png, bmp 중 하나여야 합니다(지정한 값: &quot;%1&quot;)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>give the picture to turn into a puzzle</source>
        <translation>퍼즐로 만들 그림을 지정하십시오</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give one picture only</source>
        <translation>그림은 하나만 지정하십시오</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>give either --pieces or --rows and --cols</source>
        <translation>--pieces 또는 --rows와 --cols 중 한쪽만 지정하십시오</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--number must be 0 to 999, not %1</source>
        <translation>--number는 0~999여야 합니다(지정한 값: %1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the name &quot;%1&quot; leaves nothing to name a folder with</source>
        <translation>이름 &quot;%1&quot;에서는 폴더 이름으로 쓸 수 있는 것이 남지 않습니다</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--output needs a folder</source>
        <translation>--output에는 폴더가 필요합니다</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Turns a picture (JPEG, HEIC, WebP, PNG, BMP or GIF) into a Tessarino puzzle folder.</source>
        <translation>그림(JPEG, HEIC, WebP, PNG, BMP, GIF)을 Tessarino 퍼즐 폴더로 만듭니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The picture to cut into pieces.</source>
        <translation>조각으로 자를 그림.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rows of pieces, 1 to 8.</source>
        <translation>조각의 행 수(1~8).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Columns of pieces, 1 to 15.</source>
        <translation>조각의 열 수(1~15).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About N pieces in all (1 to 120); rows and columns are chosen for nearly square pieces. Default %1.</source>
        <translation>전체 조각 수 약 N개(1~120). 조각이 거의 정사각형이 되도록 행과 열을 정합니다. 기본값 %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The puzzle&apos;s name, also its folder&apos;s name (default: the picture&apos;s file name).</source>
        <translation>퍼즐 이름이자 폴더 이름(기본값: 그림의 파일 이름).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The puzzle&apos;s name in the language xx (de, fr, ja, ...), shown when the game speaks it, such as de=&quot;Frohe Weihnachten&quot;. Give it once for each language.</source>
        <translation>언어 xx(de, fr, ja, ...)로 된 퍼즐 이름. 게임이 그 언어로 나올 때 보입니다. 예: de=&quot;Frohe Weihnachten&quot;. 언어마다 한 번씩 지정하십시오.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Put &quot;Pnnn - &quot; in front of the folder name (0 to 999).</source>
        <translation>폴더 이름 앞에 &quot;Pnnn - &quot;을 붙입니다(0~999).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Picture format of the puzzle&apos;s files: jpg, png or bmp (default jpg).</source>
        <translation>퍼즐 파일의 그림 형식: jpg, png, bmp(기본값 jpg).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Folder that receives the puzzle folder (default: the game&apos;s puzzles folder, see below).</source>
        <translation>퍼즐 폴더를 만들 폴더(기본값: 게임의 퍼즐 폴더, 아래 참고).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Replace an existing puzzle folder of the same name; only its own files are removed, and a folder holding anything else is left alone.</source>
        <translation>같은 이름의 퍼즐 폴더가 있으면 바꿉니다. 퍼즐 자체의 파일만 지우며, 다른 것이 들어 있는 폴더는 그대로 둡니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The puzzle&apos;s update note (default: today&apos;s date).</source>
        <translation>퍼즐의 업데이트 메모(기본값: 오늘 날짜).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print nothing but errors.</source>
        <translation>오류만 출력합니다.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+38"/>
        <source> (see --help)</source>
        <translation> (--help 참고)</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Made &quot;%1&quot;: %2 x %3 pieces of %4 x %5 pixels in %6</source>
        <translation>&quot;%1&quot; 퍼즐을 %6에 만들었습니다: %4 x %5 픽셀 조각 %2 x %3개</translation>
    </message>
</context>
</TS>
