<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>TimesDistributionDialog</name>
    <message>
        <source>Foreground</source>
        <translation>전경</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>No times pasted yet.</source>
        <translation>아직 붙여 넣은 기록이 없습니다.</translation>
    </message>
    <message>
        <source>Solve time distribution chart</source>
        <translation>솔브 기록 분포 차트</translation>
    </message>
    <message>
        <source>Choose the main chart color</source>
        <translation>차트 주 색상 선택</translation>
    </message>
    <message>
        <source>Choose the secondary chart color</source>
        <translation>차트 보조 색상 선택</translation>
    </message>
    <message>
        <source>Tamberlune</source>
        <translation>Tamberlune</translation>
    </message>
    <message>
        <source>Chart Title</source>
        <translation>차트 제목</translation>
    </message>
    <message>
        <source>Detail</source>
        <extracomment>The slider&apos;s label: how finely the curve follows the single times, from a smooth hill to a spike per solve. A level, not a &quot;Details&quot; button.</extracomment>
        <translation>세부 수준</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>The slider&apos;s label: cuts the slowest times (outliers) off the chart. A verb or noun for cutting off, the same word as in the slider&apos;s tool tip.</extracomment>
        <translation>자르기</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Trim slow results:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Remove outliers on the slow end of the distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;느린 기록 잘라내기:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;분포의 느린 쪽 끝에 있는 이상값을 제거합니다&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Computes typical statistics on the distributions. The MoXAO5 splits the data sequentially and computes strict AO5 values, and then averages them together.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;분포의 일반적인 통계를 계산합니다. MoXAO5는 데이터를 순서대로 나누어 엄격한 AO5 값을 계산한 다음 그 평균을 냅니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Stats</source>
        <translation>통계 표시</translation>
    </message>
    <message>
        <source>Paste data</source>
        <translation>데이터 붙여넣기</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change color of the foreground distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;전경 분포의 색상 변경&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Quartiles</source>
        <translation>사분위수</translation>
    </message>
    <message>
        <source>Paste 2nd Data</source>
        <extracomment>Pastes the second data set: a set of solve times drawn behind the first for comparison. Write &quot;2nd&quot; the way every other text of the language does.</extracomment>
        <translation>두 번째 데이터 붙여넣기</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change color of the background distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;배경 분포의 색상 변경&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copy current screenshot to clipboard. Then paste it in your favorite software, discord, or other digital content processor that accepts images. Note: data is raster and depends on the resolution of the current screen and window size.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;현재 이미지를 클립보드에 복사합니다. 그런 다음 좋아하는 프로그램, Discord 또는 이미지를 받는 다른 앱에 붙여 넣으세요. 참고: 이미지는 래스터 형식이며 현재 화면의 해상도와 창 크기에 따라 달라집니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To Clipboard</source>
        <translation>클립보드로</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save current image to disk. Note that size is dependent on screen resolution and window size.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;현재 이미지를 디스크에 저장합니다. 크기는 화면 해상도와 창 크기에 따라 달라집니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>최단</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>최장</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>중앙값</translation>
    </message>
    <message>
        <source>MoXAo5</source>
        <translation>MoXAo5</translation>
    </message>
    <message>
        <source>Save chart to disk</source>
        <translation>차트를 디스크에 저장</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1이(가) 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1:
%2</source>
        <translation>차트를 %1에 저장하지 못했습니다:
%2</translation>
    </message>
    <message>
        <source>Draw the chart into FILE (.png, .svg or .pdf) and exit.</source>
        <translation>차트를 FILE(.png, .svg 또는 .pdf)에 그린 후 종료합니다.</translation>
    </message>
    <message>
        <source>Print the statistics panel&apos;s rows to standard output and exit.</source>
        <translation>통계 패널의 행을 표준 출력으로 내보낸 후 종료합니다.</translation>
    </message>
    <message>
        <source>The chart&apos;s title (none unless given).</source>
        <translation>차트 제목(지정하지 않으면 없음).</translation>
    </message>
    <message>
        <source>Leave the statistics panel out of the chart.</source>
        <translation>차트에서 통계 패널을 뺍니다.</translation>
    </message>
    <message>
        <source>The session to read from the first file, by name or number.</source>
        <extracomment>A session as cubing timers name it: one named list of solves in the timer&apos;s file, such as one per puzzle. &quot;session&quot; in the option name stays English.</extracomment>
        <translation>첫 번째 파일에서 읽을 세션(이름 또는 번호).</translation>
    </message>
    <message>
        <source>The session to read from the second file.</source>
        <translation>두 번째 파일에서 읽을 세션.</translation>
    </message>
    <message>
        <source>Charts the distribution of solve times. Without --output, --print-stats or --json the window opens, with the files loaded.</source>
        <translation>솔브 기록의 분포를 차트로 그립니다. --output, --print-stats, --json이 모두 없으면 파일을 불러온 상태로 창이 열립니다.</translation>
    </message>
    <message>
        <source>Solve times: a file, or - for standard input.</source>
        <translation>솔브 기록: 파일 또는 표준 입력을 뜻하는 -.</translation>
    </message>
    <message>
        <source>The second data set, drawn behind the first.</source>
        <translation>두 번째 데이터 세트. 첫 번째 세트 뒤에 그려집니다.</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not %3</source>
        <translation>--%1: “%2”은(는) 올바른 값이 아닙니다. 필요한 값: %3</translation>
    </message>
    <message>
        <source>standard input (-) can be read only once</source>
        <translation>표준 입력(-)은 한 번만 읽을 수 있습니다</translation>
    </message>
    <message>
        <source>a data file name is empty</source>
        <translation>데이터 파일 이름이 비어 있습니다</translation>
    </message>
    <message>
        <source>--session needs a data file</source>
        <translation>--session에는 데이터 파일이 필요합니다</translation>
    </message>
    <message>
        <source>--second-session needs a second data file</source>
        <translation>--second-session에는 두 번째 데이터 파일이 필요합니다</translation>
    </message>
    <message>
        <source>--%1 needs --output or --print-stats</source>
        <translation>--%1에는 --output 또는 --print-stats가 필요합니다</translation>
    </message>
    <message>
        <source>no data file given (a file, or - for standard input)</source>
        <translation>데이터 파일이 지정되지 않았습니다(파일 또는 표준 입력을 뜻하는 -)</translation>
    </message>
    <message>
        <source>--output: the file name is empty</source>
        <translation>--output: 파일 이름이 비어 있습니다</translation>
    </message>
    <message>
        <source>--output: &quot;%1&quot; does not end in .png, .svg or .pdf</source>
        <translation>--output: “%1”이(가) .png, .svg 또는 .pdf로 끝나지 않습니다</translation>
    </message>
    <message>
        <source>a whole number from 0 to 999</source>
        <translation>0부터 999까지의 정수</translation>
    </message>
    <message>
        <source>main, second, both or none</source>
        <translation>main, second, both, none 중 하나</translation>
    </message>
    <message>
        <source>a colour written #RRGGBB</source>
        <translation>#RRGGBB 형식의 색상</translation>
    </message>
    <message>
        <source>a number above 0 and at most 16</source>
        <translation>0보다 크고 16 이하인 수</translation>
    </message>
    <message>
        <source>a size written WIDTHxHEIGHT, such as 800x400</source>
        <translation>너비x높이 형식의 크기(예: 800x400)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>표준 입력</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file&apos;s name and what is wrong with it. French writes a narrow no-break space before the colon, Japanese and Chinese a full-width one.
----------
A line of Session Details: a figure&apos;s name and its value.
----------
A row of the statistics panel: a figure&apos;s name and its value. French writes a narrow no-break space before the colon, Japanese and Chinese a full-width one.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: holds no solve times</source>
        <translation>%1: 솔브 기록이 없습니다</translation>
    </message>
    <message>
        <source>25%</source>
        <translation>25%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>75%</source>
        <translation>75%</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 이미지 (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>SVG 이미지 (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 문서 (*.pdf)</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>파일을 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>The chart has no area to draw.</source>
        <translation>차트를 그릴 영역이 없습니다.</translation>
    </message>
    <message>
        <source>The chart could not be drawn.</source>
        <translation>차트를 그리지 못했습니다.</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>이미지 복사</translation>
    </message>
    <message>
        <source>Copy Image at 2×</source>
        <translation>2× 크기로 이미지 복사</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>다른 이름으로 저장…</translation>
    </message>
    <message>
        <source>Save at 2×…</source>
        <translation>2× 크기로 저장…</translation>
    </message>
    <message>
        <source>CubeTime JSON</source>
        <translation>CubeTime JSON</translation>
    </message>
    <message>
        <source>csTimer backup</source>
        <translation>csTimer 백업</translation>
    </message>
    <message>
        <source>CubeDesk data export</source>
        <translation>CubeDesk 데이터 내보내기</translation>
    </message>
    <message>
        <source>This is a database file (DCTimer), not a file of solve times this program reads.</source>
        <translation>데이터베이스 파일(DCTimer)이며, 이 프로그램이 읽을 수 있는 솔브 기록 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>This is a binary file, not a text of solve times.</source>
        <translation>바이너리 파일이며, 솔브 기록 텍스트가 아닙니다.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>파일을 읽을 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>Standard input cannot be read.</source>
        <translation>표준 입력을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>폴더이며 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The file is larger than 1 GiB.</source>
        <translation>파일이 1GiB보다 큽니다.</translation>
    </message>
    <message>
        <source>The file holds no set of solves.</source>
        <extracomment>A set of solves is one list of times in a timer&apos;s file (a session, an event); use the same word as for the chart&apos;s two data sets.</extracomment>
        <translation>이 파일에는 솔브 세트가 없습니다.</translation>
    </message>
    <message>
        <source>No set is called &quot;%1&quot;; the file holds:</source>
        <translation>이름이 “%1”인 세트가 없습니다. 파일에 있는 세트:</translation>
    </message>
    <message>
        <source>1 solve</source>
        <translation>솔브 1회</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The caption of a chart of the solves between two dates.
----------
A part of a comparison by month: the first and last day it holds solves of.
----------
The days of a set&apos;s first and last solve.</extracomment>
        <translation>%1~%2</translation>
    </message>
    <message>
        <source>Block Keeper JSON</source>
        <translation>Block Keeper JSON</translation>
    </message>
    <message>
        <source>GAN CubeStation JSON</source>
        <translation>GAN CubeStation JSON</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>csTimer CSV</source>
        <translation>csTimer CSV</translation>
    </message>
    <message>
        <source>CubeTime CSV</source>
        <translation>CubeTime CSV</translation>
    </message>
    <message>
        <source>Cubic Timer backup</source>
        <translation>Cubic Timer 백업</translation>
    </message>
    <message>
        <source>Twisty Timer backup</source>
        <translation>Twisty Timer 백업</translation>
    </message>
    <message>
        <source>Block Keeper CSV</source>
        <translation>Block Keeper CSV</translation>
    </message>
    <message>
        <source>CubeDesk CSV</source>
        <translation>CubeDesk CSV</translation>
    </message>
    <message>
        <source>Cube Timer CSV</source>
        <translation>Cube Timer CSV</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>표</translation>
    </message>
    <message>
        <source>csTimer statistics</source>
        <translation>csTimer 통계</translation>
    </message>
    <message>
        <source>CubeTime text</source>
        <translation>CubeTime 텍스트</translation>
    </message>
    <message>
        <source>CubeDesk text</source>
        <translation>CubeDesk 텍스트</translation>
    </message>
    <message>
        <source>Cubic Timer export</source>
        <translation>Cubic Timer 내보내기</translation>
    </message>
    <message>
        <source>Twisty Timer export</source>
        <translation>Twisty Timer 내보내기</translation>
    </message>
    <message>
        <source>DCTimer export</source>
        <translation>DCTimer 내보내기</translation>
    </message>
    <message>
        <source>Plain list</source>
        <translation>단순 목록</translation>
    </message>
    <message>
        <source>Target %1.</source>
        <translation>목표 %1.</translation>
    </message>
    <message>
        <source>%1: %2 at or below it.</source>
        <extracomment>Read by screen readers after &quot;Target %1.&quot;. %1 is &quot;Foreground&quot; or &quot;Background&quot;, %2 the share of its solves at or below the target time, as &quot;42.9 % (3 of 7)&quot;; &quot;it&quot; is the target time.</extracomment>
        <translation>%1: %2 이 시간 이내.</translation>
    </message>
    <message>
        <source>A goal time in seconds, drawn as a line with each set&apos;s share at or below it; --print-stats prints the shares too.</source>
        <translation>초 단위 목표 시간. 각 세트에서 그 시간 이내인 비율과 함께 선으로 그립니다. --print-stats는 비율도 출력합니다.</translation>
    </message>
    <message>
        <source>a number of seconds above 0</source>
        <translation>0보다 큰 초 수</translation>
    </message>
    <message>
        <source>≤ %1: %2</source>
        <translation>≤ %1: %2</translation>
    </message>
    <message>
        <source>Set Target Time</source>
        <translation>목표 시간 설정</translation>
    </message>
    <message>
        <source>Target time in seconds:</source>
        <translation>목표 시간(초):</translation>
    </message>
    <message>
        <source>Set Target Time…</source>
        <extracomment>&quot;Set&quot; is the verb: asks for a goal time and draws it as a line on the chart.</extracomment>
        <translation>목표 시간 설정…</translation>
    </message>
    <message>
        <source>Remove Target Line</source>
        <translation>목표선 제거</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>≤ %1</source>
        <translation>≤ %1</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>목표 %1</translation>
    </message>
    <message>
        <source>Choose a set of solves</source>
        <translation>솔브 세트 선택</translation>
    </message>
    <message>
        <source>Timer files (*.txt *.csv *.tsv *.json);;All files (*)</source>
        <translation>타이머 파일 (*.txt *.csv *.tsv *.json);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>No solve times found: the set is now empty.</source>
        <translation>솔브 기록을 찾지 못했습니다. 이제 세트가 비어 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>DNF left out: %n</source>
        <translation>
            <numerusform>제외한 DNF: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Entries skipped: %n</source>
        <translation>
            <numerusform>건너뛴 항목: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no text or file.</source>
        <translation>클립보드에 텍스트나 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Open data</source>
        <translation>데이터 열기</translation>
    </message>
    <message>
        <source>Open 2nd data</source>
        <translation>두 번째 데이터 열기</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>“%1”을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The text cannot be read.</source>
        <translation>텍스트를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Nothing loaded</source>
        <translation>불러온 것이 없음</translation>
    </message>
    <message>
        <source>%1
%2
Both data sets are as they were.</source>
        <translation>%1
%2
두 데이터 세트 모두 그대로입니다.</translation>
    </message>
    <message numerus="yes">
        <source>Solves read: %n</source>
        <translation>
            <numerusform>읽은 솔브: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The title is shortened to fit the chart.</source>
        <translation>제목이 차트에 맞게 줄여졌습니다.</translation>
    </message>
    <message>
        <source>The target&apos;s label shows the shares without counts.</source>
        <translation>목표 레이블은 개수 없이 비율만 표시합니다.</translation>
    </message>
    <message>
        <source>The target&apos;s label is left out.</source>
        <translation>목표 레이블이 생략되었습니다.</translation>
    </message>
    <message>
        <source>The statistics panel is left out.</source>
        <translation>통계 패널이 생략되었습니다.</translation>
    </message>
    <message>
        <source>The foreground&apos;s quartile labels are left out.</source>
        <translation>전경의 사분위수 레이블이 생략되었습니다.</translation>
    </message>
    <message>
        <source>The background&apos;s quartile labels are left out.</source>
        <translation>배경의 사분위수 레이블이 생략되었습니다.</translation>
    </message>
    <message>
        <source>Too small for everything:</source>
        <extracomment>Read by screen readers before the list of what the chart left out.</extracomment>
        <translation>모두 표시하기에는 너무 작습니다:</translation>
    </message>
    <message>
        <source>Paste times, drop a timer&apos;s file here, or press Ctrl+O</source>
        <translation>기록을 붙여 넣거나, 타이머 파일을 여기에 놓거나, Ctrl+O를 누르세요</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Times read as milliseconds</source>
        <translation>기록을 밀리초로 읽었습니다</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>클락</translation>
    </message>
    <message>
        <source>Megaminx</source>
        <translation>메가밍크스</translation>
    </message>
    <message>
        <source>Pyraminx</source>
        <translation>피라밍크스</translation>
    </message>
    <message>
        <source>Skewb</source>
        <translation>스큐브</translation>
    </message>
    <message>
        <source>Square-1</source>
        <translation>스퀘어-1</translation>
    </message>
    <message>
        <source>FTO</source>
        <translation>FTO</translation>
    </message>
    <message>
        <source>Big FTO</source>
        <translation>Big FTO</translation>
    </message>
    <message>
        <source>Mirror Blocks</source>
        <translation>미러 블록</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>%1 One-Handed</source>
        <translation>%1 한손</translation>
    </message>
    <message>
        <source>%1 Blindfolded</source>
        <translation>%1 블라인드</translation>
    </message>
    <message>
        <source>%1 Fewest Moves</source>
        <translation>%1 최소 회전</translation>
    </message>
    <message>
        <source>%1 Multi-Blind</source>
        <translation>%1 멀티 블라인드</translation>
    </message>
    <message>
        <source>This is an OpenDocument spreadsheet: save it as CSV and open that.</source>
        <translation>OpenDocument 스프레드시트입니다. CSV로 저장한 뒤 그 파일을 여세요.</translation>
    </message>
    <message>
        <source>This is an Excel workbook: save it as CSV and open that.</source>
        <translation>Excel 통합 문서입니다. CSV로 저장한 뒤 그 파일을 여세요.</translation>
    </message>
    <message>
        <source>This is a Numbers spreadsheet: export it as CSV and open that.</source>
        <translation>Numbers 스프레드시트입니다. CSV로 내보낸 뒤 그 파일을 여세요.</translation>
    </message>
    <message>
        <source>Several sets are called &quot;%1&quot;; choose one by its number:</source>
        <translation>이름이 “%1”인 세트가 여러 개입니다. 번호로 하나를 고르세요:</translation>
    </message>
    <message>
        <source>This file is a %1 with no solves.</source>
        <translation>이 파일(%1)에는 솔브가 없습니다.</translation>
    </message>
    <message>
        <source>a comma or a closing bracket is missing</source>
        <translation>쉼표나 닫는 괄호가 없습니다</translation>
    </message>
    <message>
        <source>a comma or colon is missing</source>
        <translation>쉼표나 콜론이 없습니다</translation>
    </message>
    <message>
        <source>a text in quotes is not closed or not valid</source>
        <translation>따옴표 안의 텍스트가 닫히지 않았거나 올바르지 않습니다</translation>
    </message>
    <message>
        <source>more follows after the end of the JSON</source>
        <translation>JSON이 끝난 뒤에 내용이 더 있습니다</translation>
    </message>
    <message>
        <source>it is nested too deeply or too large</source>
        <translation>너무 깊이 중첩되었거나 너무 큽니다</translation>
    </message>
    <message>
        <source>a value is not valid</source>
        <translation>값이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>The JSON is broken.</source>
        <translation>JSON이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The JSON is broken at line %1, column %2: %3.</source>
        <translation>JSON이 %1번째 줄 %2번째 열에서 올바르지 않습니다: %3.</translation>
    </message>
    <message>
        <source>Cubeast CSV</source>
        <translation>Cubeast CSV</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>표준 출력에 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>쓰기에 실패했습니다</translation>
    </message>
    <message>
        <source>--size and --scale: the image would be %1x%2 pixels, less than 1 pixel a side</source>
        <translation>--size 및 --scale: 이미지가 %1x%2픽셀이 되어 한 변이 1픽셀보다 작습니다</translation>
    </message>
    <message>
        <source>unknown option: --%1</source>
        <translation>알 수 없는 옵션: --%1</translation>
    </message>
    <message>
        <source>--target: &quot;%1&quot; rounds to 0.00 s; the target is kept to the hundredth and has to be at least 0.01</source>
        <translation>--target: “%1”은(는) 0.00 s로 반올림됩니다. 목표는 0.01초 단위로 저장되며 0.01 이상이어야 합니다</translation>
    </message>
    <message>
        <source>--size: &quot;%1&quot; is too large: at most %2 pixels a side</source>
        <translation>--size: “%1”은(는) 너무 큽니다. 한 변은 최대 %2픽셀입니다</translation>
    </message>
    <message>
        <source>%1: standard input is closed</source>
        <translation>%1: 표준 입력이 닫혀 있습니다</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln sets of solves. Type to find one by its name, event or number.</source>
        <translation>
            <numerusform>파일에 솔브 세트가 %Ln개 있습니다. 이름, 종목 또는 번호를 입력해 찾으세요.</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Filter the sets</source>
        <translation>세트 필터</translation>
    </message>
    <message>
        <source>Sets of solves</source>
        <translation>솔브 세트</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 읽는 중…</translation>
    </message>
    <message>
        <source>Waiting for the data of %1…</source>
        <translation>%1의 데이터를 기다리는 중…</translation>
    </message>
    <message>
        <source>The name leads into a loop of symbolic links; nothing was written.</source>
        <translation>이 이름은 심볼릭 링크 순환을 가리킵니다. 아무것도 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>This is a folder, not a file; nothing was written.</source>
        <translation>파일이 아니라 폴더입니다. 아무것도 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>This is a device, a pipe or a socket, not a regular file; nothing was written.</source>
        <translation>일반 파일이 아니라 장치, 파이프 또는 소켓입니다. 아무것도 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>The name leads into a loop of symbolic links.</source>
        <translation>이 이름은 심볼릭 링크 순환을 가리킵니다.</translation>
    </message>
    <message>
        <source>A folder on the way to the file may not be searched (no permission).</source>
        <translation>파일로 가는 경로의 폴더를 탐색할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>A part of the path is a file, not a folder.</source>
        <translation>경로의 일부가 폴더가 아니라 파일입니다.</translation>
    </message>
    <message numerus="yes">
        <source>Of them, times of 0 or less: %n</source>
        <translation>
            <numerusform>그중 0 이하의 기록: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 또는 %2</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>The file holds no solve times.</source>
        <translation>파일에 솔브 기록이 없습니다.</translation>
    </message>
    <message>
        <source>This is binary data, not a text of solve times.</source>
        <translation>바이너리 데이터이며, 솔브 기록 텍스트가 아닙니다.</translation>
    </message>
    <message>
        <source>This JSON is not a timer file this program reads (%1).</source>
        <translation>이 JSON은 이 프로그램이 읽을 수 있는 타이머 파일(%1)이 아닙니다.</translation>
    </message>
    <message>
        <source>%1: 1 solve time, median %2 s.</source>
        <extracomment>Read by screen readers. %1 is &quot;Foreground&quot; or &quot;Background&quot; (the data set), %2 the median of its one solve time in seconds.</extracomment>
        <translation>%1: 솔브 기록 1개, 중앙값 %2초.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n solve times, median %2 s.</source>
        <translation>
            <numerusform>%1: 솔브 기록 %n개, 중앙값 %2초.</numerusform>
        </translation>
    </message>
    <message>
        <source>--size and --scale: %1x%2 pixels is more than an image can hold here (at most %3 a side, %L4 pixels in all)</source>
        <translation>--size 및 --scale: %1x%2픽셀은 여기서 이미지가 담을 수 있는 크기를 넘습니다(한 변 최대 %3, 전체 최대 %L4픽셀)</translation>
    </message>
    <message>
        <source>The text holds no set of solves.</source>
        <translation>텍스트에 솔브 세트가 없습니다.</translation>
    </message>
    <message>
        <source>The folder of the settings file cannot be created.</source>
        <translation>설정 파일의 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The settings file&apos;s lock file is in use or cannot be removed.</source>
        <translation>설정 파일의 잠금 파일이 사용 중이거나 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>The settings file&apos;s lock file cannot be created.</source>
        <translation>설정 파일의 잠금 파일을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The settings file cannot be written.</source>
        <translation>설정 파일에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Tamberlune: the chart title could not be stored in %1. %2</source>
        <translation>Tamberlune: 차트 제목을 %1에 저장하지 못했습니다. %2</translation>
    </message>
    <message>
        <source>Tamberlune: the target time could not be stored in %1. %2</source>
        <translation>Tamberlune: 목표 시간을 %1에 저장하지 못했습니다. %2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The title drawn above the chart.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;차트 위에 표시되는 제목입니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Level of detail:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;A multiplier on the variance of the current samples, from which the Gaussian kernel of the density estimate is computed. In practice it narrows or widens the &amp;quot;width&amp;quot; of each data point, so the curve comes out sharper or smoother. &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;At one extreme every single time makes a spike of its own; at the other the curve is a formless blob. A value in between is the best way to &amp;quot;scout for structure&amp;quot; in the data. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;세부 수준:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;현재 표본의 분산에 곱하는 값으로, 이 값으로 밀도 추정의 가우스 커널을 계산합니다. 실제로는 각 데이터 점의 “폭”을 좁히거나 넓혀서 곡선을 더 날카롭게 또는 더 매끄럽게 만듭니다. &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;한쪽 끝에서는 기록 하나하나가 각각 뾰족한 봉우리가 되고, 다른 쪽 끝에서는 곡선이 형태 없는 덩어리가 됩니다. 그 사이의 값이 데이터에서 “구조를 찾는” 가장 좋은 방법입니다. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Draws the 25%, 50% and 75% cumulative lines (the value is the share of the area under the curve, which adds up to 100%). At a high level of detail (very jagged lines and spikes) these lines are unreliable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;25%, 50%, 75% 누적선을 그립니다(값은 곡선 아래 면적에서 차지하는 비율이며, 합계는 100%입니다). 세부 수준이 높으면(매우 들쭉날쭉한 선과 봉우리) 이 선들은 믿기 어렵습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n solves</source>
        <translation>
            <numerusform>솔브 %n회</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The statistics panel shows %1 of its %n rows.</source>
        <extracomment>Read by screen readers. %n is how many rows the panel has, %1 how many of them fit.</extracomment>
        <translation>
            <numerusform>통계 패널은 %n개 행 중 %1개를 표시합니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n data files given; at most two can be charted.</source>
        <translation>
            <numerusform>데이터 파일이 %n개 지정되었습니다. 차트에는 최대 2개까지 그릴 수 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Closes a list of sets cut short: %n more are not listed.</extracomment>
        <translation>
            <numerusform>외 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n sets of solves; choose one:</source>
        <translation>
            <numerusform>이 파일에는 솔브 세트가 %n개 있습니다. 하나를 선택하세요:</numerusform>
        </translation>
    </message>
    <message>
        <source>What the second data set shows, when not what --show says.</source>
        <translation>두 번째 데이터 세트가 보여 줄 것(--show와 다를 때).</translation>
    </message>
    <message>
        <source>One phase of each solve instead of its total: total, its number, or its name (such as Cross or F2L).</source>
        <translation>각 솔브의 합계 대신 한 단계: total, 단계 번호 또는 이름(Cross, F2L 등).</translation>
    </message>
    <message>
        <source>Only the last N solves of each set.</source>
        <translation>각 세트의 최근 N개 솔브만.</translation>
    </message>
    <message>
        <source>Only the solves from this one on: a solve number, or a date written YYYY-MM-DD.</source>
        <translation>이 솔브부터만: 솔브 번호 또는 YYYY-MM-DD 형식의 날짜.</translation>
    </message>
    <message>
        <source>Only the solves up to this one: a solve number or a date.</source>
        <translation>이 솔브까지만: 솔브 번호 또는 날짜.</translation>
    </message>
    <message>
        <source>Compare one file with itself (%1): the newer part is drawn in front, the older behind.</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>한 파일을 자기 자신과 비교(%1): 새 부분은 앞에, 이전 부분은 뒤에 그립니다.</translation>
    </message>
    <message>
        <source>single, mo3, ao5, ao12, ao50 or ao100</source>
        <translation>single, mo3, ao5, ao12, ao50 또는 ao100</translation>
    </message>
    <message>
        <source>--second-show needs a second data file</source>
        <translation>--second-show에는 두 번째 데이터 파일이 필요합니다</translation>
    </message>
    <message>
        <source>a whole number from 1 up</source>
        <translation>1 이상의 정수</translation>
    </message>
    <message>
        <source>a solve number, or a date written YYYY-MM-DD</source>
        <translation>솔브 번호 또는 YYYY-MM-DD 형식의 날짜</translation>
    </message>
    <message>
        <source>one of %1</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>%1 중 하나</translation>
    </message>
    <message>
        <source>--compare takes one data file, not two</source>
        <translation>--compare에는 데이터 파일을 하나만 지정합니다</translation>
    </message>
    <message>
        <source>--compare cannot be combined with --last, --from or --to</source>
        <translation>--compare는 --last, --from, --to와 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>--details needs --print-stats</source>
        <translation>--details에는 --print-stats가 필요합니다</translation>
    </message>
    <message>
        <source>--compare month: %1 holds no dated solves</source>
        <translation>--compare month: %1에는 날짜가 있는 솔브가 없습니다</translation>
    </message>
    <message>
        <source>--phase: %1 has no phase &quot;%2&quot;</source>
        <translation>--phase: %1에는 “%2” 단계가 없습니다</translation>
    </message>
    <message>
        <source>Solves</source>
        <extracomment>The session&apos;s details: how many attempts it holds, DNFs included.</extracomment>
        <translation>솔브 수</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The session&apos;s details: the plain mean of the valid singles.</extracomment>
        <translation>산술 평균</translation>
    </message>
    <message>
        <source>Best %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>최단 %1</translation>
    </message>
    <message>
        <source>Current %1</source>
        <extracomment>The session&apos;s details: the latest average; %1 is its name such as ao5.</extracomment>
        <translation>현재 %1</translation>
    </message>
    <message>
        <source>Session Details</source>
        <translation>세션 세부 정보</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the session&apos;s details as text.</extracomment>
        <translation>복사</translation>
    </message>
    <message>
        <source>Tamberlune: what the curves show could not be stored in %1: %2</source>
        <translation>Tamberlune: 곡선 표시 내용을 %1에 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Range of Solves</source>
        <translation>솔브 범위</translation>
    </message>
    <message>
        <source>1, or YYYY-MM-DD</source>
        <extracomment>A solve number or a date; &quot;YYYY-MM-DD&quot; is the date&apos;s form and stays as it is.</extracomment>
        <translation>1 또는 YYYY-MM-DD</translation>
    </message>
    <message>
        <source>From:</source>
        <extracomment>The first solve of a range of solves: a solve number or a date.</extracomment>
        <translation>시작:</translation>
    </message>
    <message>
        <source>To:</source>
        <extracomment>The last solve of a range of solves: a solve number or a date.</extracomment>
        <translation>끝:</translation>
    </message>
    <message>
        <source>no solves</source>
        <extracomment>What a data set holds after a comparison split the foreground.
----------
A set of solves in a timer&apos;s file that holds none.</extracomment>
        <translation>솔브 없음</translation>
    </message>
    <message numerus="yes">
        <source>solves %1–%2 (%n solves)</source>
        <extracomment>What a data set holds after a comparison: the first and last solve&apos;s numbers.</extracomment>
        <translation>
            <numerusform>솔브 %1~%2(솔브 %n회)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <extracomment>%1 is what the set holds (&quot;solves 1–200 (200 solves)&quot;), %2 and %3 are dates.</extracomment>
        <translation>%1, %2~%3</translation>
    </message>
    <message>
        <source>Single</source>
        <extracomment>In the &quot;Show&quot; menu: each solve&apos;s own time, as against an average of several.</extracomment>
        <translation>싱글</translation>
    </message>
    <message>
        <source>Phase</source>
        <extracomment>A submenu of the chart: which phase of each solve the curves show.</extracomment>
        <translation>단계</translation>
    </message>
    <message>
        <source>Session Details…</source>
        <extracomment>Opens a small window with each set&apos;s count, mean, σ, best and current averages.</extracomment>
        <translation>세션 세부 정보…</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A submenu of the chart: what the curves are drawn from, singles or an average.</extracomment>
        <translation>표시</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>In the &quot;Solves&quot; menu: every solve of each set.</extracomment>
        <translation>전체</translation>
    </message>
    <message>
        <source>Range…</source>
        <extracomment>In the &quot;Solves&quot; menu: asks for the first and last solve, by number or date.</extracomment>
        <translation>범위…</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>A submenu of the chart: splits the foreground into a newer part (in front) and an older one (behind).</extracomment>
        <translation>비교</translation>
    </message>
    <message>
        <source>Second Half against First</source>
        <translation>후반 대 전반</translation>
    </message>
    <message>
        <source>This Month against the One Before</source>
        <translation>이번 달 대 지난달</translation>
    </message>
    <message>
        <source>Foreground: %1. Background: %2.</source>
        <extracomment>The notice after a comparison; %1 and %2 say what each set now holds.</extracomment>
        <translation>전경: %1. 배경: %2.</translation>
    </message>
    <message>
        <source>The foreground holds no dated solves to compare by month.</source>
        <translation>전경에는 월별로 비교할 날짜가 있는 솔브가 없습니다.</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>In the &quot;Phase&quot; menu: each solve&apos;s whole time, not one of its phases.</extracomment>
        <translation>합계</translation>
    </message>
    <message>
        <source>Phase %1</source>
        <extracomment>In the &quot;Phase&quot; menu, for a phase the file does not name.
----------
The caption of a chart of one phase the file does not name.</extracomment>
        <translation>%1단계</translation>
    </message>
    <message>
        <source>Last layer</source>
        <extracomment>In the &quot;Phase&quot; menu: the steps after the F2L slots, summed.</extracomment>
        <translation>마지막 층</translation>
    </message>
    <message>
        <source>Worst %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>최장 %1</translation>
    </message>
    <message>
        <source>Average %1</source>
        <extracomment>The panel&apos;s trimmed mean of the averages; %1 is an average&apos;s name such as ao5.</extracomment>
        <translation>평균 %1</translation>
    </message>
    <message>
        <source>Median %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>중앙값 %1</translation>
    </message>
    <message>
        <source>DNF %1: %2</source>
        <extracomment>The averages that are a DNF, left out of the curve; %1 is an average&apos;s name.</extracomment>
        <translation>DNF %1: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Joins two sentences read by screen readers one after the other; a language that writes no space between sentences leaves the space out.
----------
A month of solves on the progress chart: %1 the month&apos;s short name, %2 the year.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The Detail slider, 0 to 999 (default 500).</source>
        <translation>“세부 수준” 슬라이더, 0~999(기본값 500).</translation>
    </message>
    <message>
        <source>Pixels of the image for each pixel of the chart (default 1).</source>
        <translation>차트 1픽셀당 이미지 픽셀 수(기본값 1).</translation>
    </message>
    <message>
        <source>Quartile markers of main, second, both or none (default main).</source>
        <extracomment>main, second, both, none stay as they are: they are the option&apos;s values.</extracomment>
        <translation>사분위수 표시 대상: 첫 번째 데이터(main), 두 번째 데이터(second), 둘 다(both), 없음(none). 기본값은 main.</translation>
    </message>
    <message>
        <source>The colour of the first data set (default #66CCFF).</source>
        <translation>첫 번째 데이터 세트의 색상(기본값 #66CCFF).</translation>
    </message>
    <message>
        <source>The colour of the second data set (default #FF8200).</source>
        <translation>두 번째 데이터 세트의 색상(기본값 #FF8200).</translation>
    </message>
    <message>
        <source>What the curves and figures show: single, mo3, ao5, ao12, ao50 or ao100 (default single).</source>
        <extracomment>The words after the colon and the one after &quot;default&quot; stay as they are: they are the option&apos;s values.</extracomment>
        <translation>곡선과 수치가 보여 줄 것: single, mo3, ao5, ao12, ao50 또는 ao100(기본값 single).</translation>
    </message>
    <message>
        <source>With --print-stats: each set&apos;s solves, DNFs, mean, σ, best and current averages, one line each as &quot;Label: value&quot;, the labels in English.</source>
        <translation>--print-stats와 함께: 각 세트의 솔브 수, DNF, 평균, σ, 최단 및 현재 평균을 한 줄에 하나씩 “레이블: 값” 형식으로, 레이블은 영어로 출력합니다.</translation>
    </message>
    <message>
        <source>Solves</source>
        <comment>submenu</comment>
        <extracomment>A submenu of the chart: which of each set&apos;s solves the curves are drawn from. Not the count of solves in Session Details, which is a text of its own.</extracomment>
        <translation>솔브</translation>
    </message>
    <message numerus="yes">
        <source>The curves show each set&apos;s %1; %n DNF averages are left out.</source>
        <extracomment>Read by screen readers. %1 is the average&apos;s name (ao5, mo3), which stays as it is.</extracomment>
        <translation>
            <numerusform>곡선은 각 세트의 %1를 보여 줍니다. DNF 평균 %n개는 제외했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % (%2 of %3 %4)</source>
        <extracomment>%4 is an average&apos;s name such as ao5 or mo3, which stays as it is and takes no plural ending: &quot;52.9 % (1,238 of 2,341 ao5)&quot;, DNF averages counted.</extracomment>
        <translation>%1% (%4 %3개 중 %2개)</translation>
    </message>
    <message>
        <source>Times typed in</source>
        <extracomment>A session of times typed in by hand, not timed by the timer.</extracomment>
        <translation>직접 입력한 기록</translation>
    </message>
    <message>
        <source>Online competition</source>
        <translation>온라인 대회</translation>
    </message>
    <message>
        <source>Online battle</source>
        <translation>온라인 대전</translation>
    </message>
    <message>
        <source>Remote timer</source>
        <translation>원격 타이머</translation>
    </message>
    <message>
        <source>Edges only</source>
        <translation>엣지만</translation>
    </message>
    <message>
        <source>Corners only</source>
        <translation>코너만</translation>
    </message>
    <message>
        <source>BLD helper</source>
        <translation>BLD 도우미</translation>
    </message>
    <message>
        <source>3x3x3 custom</source>
        <extracomment>A 3x3x3 session with scrambles the user set up.</extracomment>
        <translation>3x3x3 사용자 지정</translation>
    </message>
    <message>
        <source>Last slot + last layer</source>
        <translation>마지막 슬롯 + 마지막 층</translation>
    </message>
    <message>
        <source>Cross solved</source>
        <extracomment>Scrambles with the cross already solved, to train the first two layers.</extracomment>
        <translation>크로스 완성</translation>
    </message>
    <message>
        <source>Easy cross</source>
        <translation>쉬운 크로스</translation>
    </message>
    <message>
        <source>Easy XCross</source>
        <translation>쉬운 XCross</translation>
    </message>
    <message>
        <source>Roux second block</source>
        <translation>Roux 두 번째 블록</translation>
    </message>
    <message>
        <source>2-gen %1</source>
        <extracomment>A 3x3x3 scrambled with R and U turns only; keep the angle brackets.</extracomment>
        <translation>2-gen %1</translation>
    </message>
    <message>
        <source>3-gen %1</source>
        <extracomment>A 3x3x3 scrambled with three faces&apos; turns only; keep the angle brackets.</extracomment>
        <translation>3-gen %1</translation>
    </message>
    <message>
        <source>Half turns only</source>
        <translation>180° 회전만</translation>
    </message>
    <message>
        <source>%1 no bar</source>
        <extracomment>A puzzle&apos;s scrambles that leave no solved bar.</extracomment>
        <translation>%1 바 없음</translation>
    </message>
    <message>
        <source>%1 edges</source>
        <extracomment>Only the edges of a big cube are scrambled.</extracomment>
        <translation>%1 엣지</translation>
    </message>
    <message>
        <source>Megaminx 2-gen %1</source>
        <extracomment>A Megaminx scrambled with R and U turns only; keep the angle brackets.</extracomment>
        <translation>메가밍크스 2-gen %1</translation>
    </message>
    <message>
        <source>Megaminx last slot + last layer</source>
        <translation>메가밍크스 마지막 슬롯 + 마지막 층</translation>
    </message>
    <message>
        <source>Megaminx PLL</source>
        <translation>메가밍크스 PLL</translation>
    </message>
    <message>
        <source>Megaminx last layer</source>
        <translation>메가밍크스 마지막 층</translation>
    </message>
    <message>
        <source>Pyraminx L4E</source>
        <translation>피라밍크스 L4E</translation>
    </message>
    <message>
        <source>Pyraminx 4 tips</source>
        <translation>피라밍크스 팁 4개</translation>
    </message>
    <message>
        <source>Pyraminx no bar</source>
        <translation>피라밍크스 바 없음</translation>
    </message>
    <message>
        <source>Skewb no bar</source>
        <translation>스큐브 바 없음</translation>
    </message>
    <message>
        <source>Square-1 CSP</source>
        <translation>스퀘어-1 CSP</translation>
    </message>
    <message>
        <source>15 puzzle</source>
        <translation>15 퍼즐</translation>
    </message>
    <message>
        <source>8 puzzle</source>
        <translation>8 퍼즐</translation>
    </message>
    <message>
        <source>Floppy Cube (1x3x3)</source>
        <translation>플로피 큐브(1x3x3)</translation>
    </message>
    <message>
        <source>Tower Cube (2x2x3)</source>
        <translation>타워 큐브(2x2x3)</translation>
    </message>
    <message>
        <source>Domino (2x3x3)</source>
        <translation>도미노(2x3x3)</translation>
    </message>
    <message>
        <source>Gear Cube</source>
        <translation>기어 큐브</translation>
    </message>
    <message>
        <source>Kilominx</source>
        <translation>킬로밍크스</translation>
    </message>
    <message>
        <source>Gigaminx</source>
        <translation>기가밍크스</translation>
    </message>
    <message>
        <source>Helicopter Cube</source>
        <translation>헬리콥터 큐브</translation>
    </message>
    <message>
        <source>Redi Cube</source>
        <translation>레디 큐브</translation>
    </message>
    <message>
        <source>Ivy Cube</source>
        <translation>아이비 큐브</translation>
    </message>
    <message>
        <source>Master Pyraminx</source>
        <translation>마스터 피라밍크스</translation>
    </message>
    <message>
        <source>Pyraminx Crystal</source>
        <translation>피라밍크스 크리스탈</translation>
    </message>
    <message>
        <source>Siamese Cube (%1 block)</source>
        <extracomment>A Siamese Cube, two 3x3x3s sharing a block of the size in %1.</extracomment>
        <translation>샴 큐브(%1 블록)</translation>
    </message>
    <message>
        <source>Super Floppy</source>
        <translation>슈퍼 플로피</translation>
    </message>
    <message>
        <source>Super Square-1</source>
        <translation>슈퍼 스퀘어-1</translation>
    </message>
    <message>
        <source>Bicube</source>
        <translation>바이큐브</translation>
    </message>
    <message>
        <source>Bandaged Square-1</source>
        <translation>밴디지 스퀘어-1</translation>
    </message>
    <message>
        <source>%1 relay</source>
        <extracomment>A relay of several puzzles solved in one go; %1 names them (&quot;2-4&quot;: 2x2x2 to 4x4x4).</extracomment>
        <translation>%1 릴레이</translation>
    </message>
    <message>
        <source>%1 With Feet</source>
        <translation>%1 발</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>A ridge&apos;s label on the progress chart: the group, then its solves.
----------
A set named by its event and the name the timer gives it: &quot;3x3x3 · Main&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list: timers&apos; names, or the parts of a set&apos;s description.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>1 solve, a DNF</source>
        <translation>솔브 1회, DNF</translation>
    </message>
    <message numerus="yes">
        <source>%n solves, all DNF</source>
        <translation>
            <numerusform>솔브 %n회, 모두 DNF</numerusform>
        </translation>
    </message>
    <message>
        <source>Print every figure of every set to standard output as one JSON document and exit.</source>
        <translation>모든 세트의 모든 수치를 하나의 JSON 문서로 표준 출력에 쓰고 종료합니다.</translation>
    </message>
    <message>
        <source>seconds or clock</source>
        <extracomment>The words stay as they are: they are the option&apos;s values.</extracomment>
        <translation>seconds 또는 clock</translation>
    </message>
    <message>
        <source>--json and --print-stats both print to standard output: choose one</source>
        <translation>--json과 --print-stats는 둘 다 표준 출력에 씁니다. 하나만 고르세요</translation>
    </message>
    <message numerus="yes">
        <source>Phases left out: %n</source>
        <extracomment>Phases of solves (Cross, F2L...) whose recorded times cannot be true.</extracomment>
        <translation>
            <numerusform>제외한 단계: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tamberlune: how times are written could not be stored in %1: %2</source>
        <translation>Tamberlune: 기록 표기 방식을 %1에 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Clock Times (1:16.16)</source>
        <extracomment>A check item of the chart menu: times of a minute or more written as timers write them, such as 1:16.16 for 76.16 seconds.</extracomment>
        <translation>분 단위 표기(1:16.16)</translation>
    </message>
    <message>
        <source>Last %1</source>
        <extracomment>In the &quot;Solves&quot; menu: the most recent solves of each set; %1 is how many (100 or 1 000), written as the language groups counts.</extracomment>
        <translation>최근 %1개</translation>
    </message>
    <message>
        <source>Last %1 against the %1 Before</source>
        <extracomment>In the &quot;Compare&quot; menu: the most recent solves against as many before them; %1 is how many (100 or 1 000), written as the language groups counts.</extracomment>
        <translation>최근 %1개 대 그 이전 %1개</translation>
    </message>
    <message>
        <source>Mean %1</source>
        <extracomment>The plain mean of every shown average; %1 is an average&apos;s name such as ao5, which stays as it is (&quot;Mean ao5&quot; beside &quot;Average ao5&quot;, the trimmed one).</extracomment>
        <translation>산술 평균 %1</translation>
    </message>
    <message>
        <source>How times are written: seconds, or clock for 1:16.16 from a minute on (default seconds).</source>
        <extracomment>The words &quot;seconds&quot; and &quot;clock&quot; stay as they are: they are the option&apos;s values.</extracomment>
        <translation>기록 표기 방식: seconds 또는 1분 이상을 1:16.16처럼 쓰는 clock(기본값 seconds).</translation>
    </message>
    <message>
        <source>The caption is shortened to fit the chart.</source>
        <translation>차트에 맞게 캡션을 줄였습니다.</translation>
    </message>
    <message>
        <source>The Trim slider, 1 to 1000 (default 1000), or fit: the axis ends past the bulk of the solves, short of slow outliers.</source>
        <translation>“자르기” 슬라이더, 1~1000(기본값 1000) 또는 fit: 축이 대부분의 솔브를 지난 곳에서 끝나고 느린 이상값은 빠집니다.</translation>
    </message>
    <message>
        <source>fit or a whole number from 1 to 1000</source>
        <extracomment>&quot;fit&quot; is the option&apos;s value and stays as it is.</extracomment>
        <translation>fit 또는 1~1000의 정수</translation>
    </message>
    <message>
        <source>--output: nothing to draw: no set holds a valid %1</source>
        <translation>--output: 그릴 것이 없습니다. 유효한 %1이(가) 있는 세트가 없습니다</translation>
    </message>
    <message>
        <source>Too few solves in the foreground (%1): this comparison needs at least %2.</source>
        <extracomment>Why a comparison is greyed out: %1 is the foreground&apos;s solves, %2 those it needs.</extracomment>
        <translation>전경의 솔브가 너무 적습니다(%1개). 이 비교에는 최소 %2개가 필요합니다.</translation>
    </message>
    <message>
        <source>The foreground holds no solves in the month before its latest solve&apos;s month.</source>
        <translation>전경에는 가장 최근 솔브가 있는 달의 직전 달에 솔브가 없습니다.</translation>
    </message>
    <message>
        <source>%1: too few solves in %2 (%3): it needs at least %4</source>
        <extracomment>%1 is the option as given, %2 the file, %3 its solves, %4 those the comparison needs.</extracomment>
        <translation>%1: %2의 솔브가 너무 적습니다(%3개). 최소 %4개가 필요합니다</translation>
    </message>
    <message>
        <source>--compare month: %1 holds no solves in the month before its latest solve&apos;s</source>
        <translation>--compare month: %1에는 가장 최근 솔브가 있는 달의 직전 달에 솔브가 없습니다</translation>
    </message>
    <message>
        <source>a solve number from 1 to %1, or a date from %2 to %3 written YYYY-MM-DD</source>
        <extracomment>What a field of the Range dialog takes: %1 the last solve number, %2 and %3 dates.</extracomment>
        <translation>1~%1의 솔브 번호 또는 %2~%3 사이의 YYYY-MM-DD 형식 날짜</translation>
    </message>
    <message>
        <source>a solve number from 1 to %1</source>
        <extracomment>What a field of the Range dialog takes when no solve has a date.</extracomment>
        <translation>1~%1의 솔브 번호</translation>
    </message>
    <message>
        <source>“%1” is not %2.</source>
        <extracomment>%1 is what was typed, %2 what the field takes.</extracomment>
        <translation>“%1”은(는) 올바른 값이 아닙니다. 필요한 값: %2.</translation>
    </message>
    <message>
        <source>There is no solve %1: the numbers run from 1 to %2.</source>
        <translation>솔브 %1은(는) 없습니다. 번호는 1부터 %2까지입니다.</translation>
    </message>
    <message>
        <source>These solves have no dates: give solve numbers.</source>
        <translation>이 솔브들에는 날짜가 없습니다. 솔브 번호를 입력하세요.</translation>
    </message>
    <message>
        <source>No solves yet.</source>
        <translation>아직 솔브가 없습니다.</translation>
    </message>
    <message>
        <source>Solves 1 to %1</source>
        <extracomment>The solve numbers the Range dialog can take.</extracomment>
        <translation>솔브 1~%1</translation>
    </message>
    <message>
        <source>%1; no dates.</source>
        <extracomment>%1 is &quot;Solves 1 to 3,000&quot;.</extracomment>
        <translation>%1; 날짜 없음.</translation>
    </message>
    <message>
        <source>%1; dates %2 to %3.</source>
        <extracomment>%1 is &quot;Solves 1 to 3,000&quot;, %2 and %3 the first and last day with a solve.</extracomment>
        <translation>%1; 날짜 %2~%3.</translation>
    </message>
    <message>
        <source>Give the first solve, the last, or both.</source>
        <translation>첫 솔브, 마지막 솔브 또는 둘 다 입력하세요.</translation>
    </message>
    <message>
        <source>From comes after To.</source>
        <translation>시작이 끝보다 뒤입니다.</translation>
    </message>
    <message>
        <source>No solve lies in that range: the dates run from %1 to %2.</source>
        <translation>그 범위에는 솔브가 없습니다. 날짜는 %1부터 %2까지입니다.</translation>
    </message>
    <message>
        <source>Fit to the Solves</source>
        <extracomment>Sets Trim so that the axis ends just past most solves, short of the slow outliers.</extracomment>
        <translation>솔브에 맞추기</translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <extracomment>Read by screen readers: %1 is the chart&apos;s caption (&quot;Last 100 solves&quot;, &quot;Newer: solves 121–240; Older: solves 1–120&quot;).</extracomment>
        <translation>표시: %1.</translation>
    </message>
    <message>
        <source>Singles</source>
        <extracomment>In the caption of a chart whose two sets show different figures: each solve&apos;s own time.</extracomment>
        <translation>싱글</translation>
    </message>
    <message>
        <source>Solves %1–%2</source>
        <extracomment>The caption of a chart of a range of solves: the first and last solve&apos;s numbers.</extracomment>
        <translation>솔브 %1~%2</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <extracomment>The caption of a chart of a range of solves given by a solve number and a date.</extracomment>
        <translation>%1부터 %2까지</translation>
    </message>
    <message>
        <source>solve %1</source>
        <extracomment>A part of a comparison that holds one solve: its number.</extracomment>
        <translation>솔브 %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>The caption of a chart of the solves from a date on.</extracomment>
        <translation>%1부터</translation>
    </message>
    <message>
        <source>From solve %1</source>
        <extracomment>The caption of a chart of the solves from a solve number on.</extracomment>
        <translation>솔브 %1부터</translation>
    </message>
    <message>
        <source>Up to %1</source>
        <extracomment>The caption of a chart of the solves up to a date.</extracomment>
        <translation>%1까지</translation>
    </message>
    <message>
        <source>Solves 1–%1</source>
        <extracomment>The caption of a chart of the first solves, up to a solve number.</extracomment>
        <translation>솔브 1~%1</translation>
    </message>
    <message>
        <source>The last solve</source>
        <extracomment>The caption of a chart of the one latest solve.</extracomment>
        <translation>가장 최근 솔브</translation>
    </message>
    <message numerus="yes">
        <source>Last %n solves</source>
        <translation>
            <numerusform>최근 솔브 %n회</numerusform>
        </translation>
    </message>
    <message>
        <source> · </source>
        <extracomment>Joins the caption&apos;s parts: a window of solves, a phase, an average.</extracomment>
        <translation> · </translation>
    </message>
    <message>
        <source>solves %1–%2</source>
        <extracomment>A part of a comparison: the first and last solve&apos;s numbers.</extracomment>
        <translation>솔브 %1~%2</translation>
    </message>
    <message>
        <source>Newer: %1</source>
        <translation>최신: %1</translation>
    </message>
    <message>
        <source>Older: %1</source>
        <extracomment>The caption&apos;s line for the older part of a comparison, drawn behind.</extracomment>
        <translation>이전: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 % (%2 of %3 attempts)</source>
        <extracomment>A share of every attempt at or under a time, DNFs counted: &quot;63.2 % (1,480 of 2,345 attempts)&quot;.</extracomment>
        <translation>
            <numerusform>%1% (시도 %3회 중 %2회)</numerusform>
        </translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels, at most 30000 a side and 100,000,000 in all (the chart area&apos;s size in a new window).</source>
        <translation>차트 크기(픽셀). 한 변 최대 30000, 전체 최대 1억 픽셀(새 창에서는 차트 영역의 크기).</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is too large: at most %3</source>
        <translation>--%1: “%2”은(는) 너무 큽니다. 최대 %3</translation>
    </message>
    <message>
        <source>--phase: the phase is empty; give total, a phase&apos;s number or its name</source>
        <translation>--phase: 단계가 비어 있습니다. total, 단계 번호 또는 단계 이름을 지정하세요</translation>
    </message>
    <message>
        <source>The unfinished read of %1 for the foreground was given up for this one.</source>
        <translation>전경으로 읽던 %1을(를) 끝까지 읽지 않고 중단했으며, 대신 이 파일을 읽습니다.</translation>
    </message>
    <message>
        <source>The unfinished read of %1 for the background was given up for this one.</source>
        <translation>배경으로 읽던 %1을(를) 끝까지 읽지 않고 중단했으며, 대신 이 파일을 읽습니다.</translation>
    </message>
    <message>
        <source>Still reading %1 for the foreground.</source>
        <translation>전경으로 쓸 %1을(를) 아직 읽는 중입니다.</translation>
    </message>
    <message>
        <source>Still reading %1 for the background.</source>
        <translation>배경으로 쓸 %1을(를) 아직 읽는 중입니다.</translation>
    </message>
    <message>
        <source>--from %1 comes after --to %2, so no solve is between them.</source>
        <translation>--from %1이(가) --to %2보다 뒤이므로 그 사이에 솔브가 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>--from %1 is past the last solve: there are %n.</source>
        <translation>
            <numerusform>--from %1이(가) 마지막 솔브보다 뒤입니다. 솔브는 모두 %n회입니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>No solve has a date, so a range of dates holds none of them.</source>
        <translation>날짜가 있는 솔브가 없으므로 날짜 범위에 드는 솔브도 없습니다.</translation>
    </message>
    <message>
        <source>No solve is dated in that range.</source>
        <translation>그 범위에 날짜가 있는 솔브가 없습니다.</translation>
    </message>
    <message>
        <source>No solve is in that range.</source>
        <translation>그 범위에 솔브가 없습니다.</translation>
    </message>
    <message>
        <source>The settings file is a folder.</source>
        <translation>설정 파일이 폴더입니다.</translation>
    </message>
    <message>
        <source>The settings file is a device, a pipe or a socket.</source>
        <translation>설정 파일이 장치, 파이프 또는 소켓입니다.</translation>
    </message>
    <message>
        <source>The settings file cannot be read: %1</source>
        <translation>설정 파일을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Tamberlune: the settings in %1 are not read or stored. %2</source>
        <translation>Tamberlune: %1의 설정을 읽거나 저장하지 않습니다. %2</translation>
    </message>
    <message>
        <source>No set holds a solve there, so the chart stays as it was.</source>
        <translation>그곳에 솔브가 있는 세트가 없으므로 차트를 그대로 둡니다.</translation>
    </message>
    <message>
        <source>No set holds a solve in the chosen range of solves.</source>
        <translation>선택한 솔브 범위에 솔브가 있는 세트가 없습니다.</translation>
    </message>
    <message>
        <source>No set holds a valid %1 (too few solves, or only DNF averages), so the chart stays as it was.</source>
        <extracomment>%1 is an average&apos;s name, such as ao12.</extracomment>
        <translation>유효한 %1이(가) 있는 세트가 없으므로(솔브가 너무 적거나 DNF 평균뿐임) 차트를 그대로 둡니다.</translation>
    </message>
    <message>
        <source>No set holds a valid %1 among the chosen solves (too few solves, or only DNF averages).</source>
        <translation>선택한 솔브 중 유효한 %1이(가) 있는 세트가 없습니다(솔브가 너무 적거나 DNF 평균뿐임).</translation>
    </message>
    <message>
        <source>This is a file of solves read in this run; nothing was written.</source>
        <translation>이번 실행에서 읽은 솔브 파일입니다. 아무것도 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>Show how each set changed over time (%1): one curve a group, one block of figures a group.</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>각 세트가 시간에 따라 어떻게 변했는지 보여 줍니다(%1): 그룹마다 곡선 하나, 수치 블록 하나.</translation>
    </message>
    <message>
        <source>--by cannot be combined with --compare</source>
        <translation>--by는 --compare와 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Longest streak ≤ %1: %2 (current %3)</source>
        <extracomment>A run of solves in a row at or under the target, as cubers count one.</extracomment>
        <translation>최장 연속 ≤ %1: %2(현재 %3)</translation>
    </message>
    <message>
        <source>--by %1: %2 holds no dated solves</source>
        <translation>--by %1: %2에 날짜가 있는 솔브가 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>--by %1: %2 holds %n solves without a date; group them by count, as --by 100</source>
        <translation>
            <numerusform>--by %1: %2에 날짜가 없는 솔브 %n회가 있습니다. 개수로 묶으세요(예: --by 100)</numerusform>
        </translation>
    </message>
    <message>
        <source>Week %1, %2</source>
        <extracomment>An ISO week of solves on the progress chart: %1 its number, %2 its year.</extracomment>
        <translation>%2년 %1주차</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <extracomment>A run of solves on the progress chart by solve number: &quot;101–200&quot;.</extracomment>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n groups with fewer than 5 solves shown as dots</source>
        <translation>
            <numerusform>솔브 5회 미만인 그룹 %n개는 점으로 표시</numerusform>
        </translation>
    </message>
    <message>
        <source>Every second group shown: enlarge the chart for all</source>
        <translation>그룹을 하나 걸러 표시합니다: 모두 보려면 차트를 키우세요</translation>
    </message>
    <message numerus="yes">
        <source>Too small for %n groups: enlarge the chart</source>
        <translation>
            <numerusform>그룹 %n개를 표시하기에는 너무 작습니다: 차트를 키우세요</numerusform>
        </translation>
    </message>
    <message>
        <source>Tamberlune: how the solves are grouped to show progress could not be stored in %1: %2</source>
        <translation>Tamberlune: 향상을 보여 주는 솔브 묶음 방식을 %1에 저장하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>A submenu of the chart: draws each set&apos;s distribution group by group (month by month, say), stacked, to show how the times change.</extracomment>
        <translation>향상</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>In the &quot;Progress&quot; menu: the usual chart, not split into groups.</extracomment>
        <translation>끄기</translation>
    </message>
    <message>
        <source>By Month</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each calendar month.</extracomment>
        <translation>월별</translation>
    </message>
    <message>
        <source>By Week</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each week, Monday to Sunday.</extracomment>
        <translation>주별</translation>
    </message>
    <message>
        <source>Every %1 Solves</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each run of %1 solves in solve order; %1 is 100 or 1 000, written as the language groups counts.</extracomment>
        <translation>솔브 %1회마다</translation>
    </message>
    <message>
        <source>No solve of these sets has a date.</source>
        <extracomment>A tool tip of &quot;By Month&quot; and &quot;By Week&quot; when they cannot be chosen.</extracomment>
        <translation>이 세트들의 솔브에는 날짜가 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>A progress chart of %n groups, the oldest at the top.</source>
        <extracomment>Read by screen readers: the chart shows one stacked curve per group of solves.</extracomment>
        <translation>
            <numerusform>그룹 %n개로 된 향상 차트, 가장 오래된 그룹이 맨 위.</numerusform>
        </translation>
    </message>
    <message>
        <source>By month</source>
        <extracomment>The caption of the progress chart: one ridge for each calendar month.</extracomment>
        <translation>월별</translation>
    </message>
    <message>
        <source>By week</source>
        <extracomment>The caption of the progress chart: one ridge for each week.</extracomment>
        <translation>주별</translation>
    </message>
    <message>
        <source>Every %1 solves</source>
        <extracomment>The caption of the progress chart: one ridge for each run of %1 solves (100 or 1 000, written as the language groups counts).</extracomment>
        <translation>솔브 %1회마다</translation>
    </message>
    <message>
        <source>Longest streak ≤ %1</source>
        <extracomment>Session Details: the most attempts in a row at or under the target (%1, a time); a DNF ends a run.</extracomment>
        <translation>최장 연속 ≤ %1</translation>
    </message>
    <message>
        <source>Current streak</source>
        <extracomment>Session Details: the attempts in a row at or under the target up to the last one.</extracomment>
        <translation>현재 연속</translation>
    </message>
    <message>
        <source>Streak %1 · now %2</source>
        <extracomment>Under a set&apos;s share in the target&apos;s label: the longest run of solves in a row at or under the target (%1) and the run up to the last solve (%2). Keep it short.</extracomment>
        <translation>연속 %1 · 현재 %2</translation>
    </message>
</context>
</TS>
