<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>TimesDistributionDialog</name>
    <message>
        <source>Foreground</source>
        <translation>前景</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>No times pasted yet.</source>
        <translation>まだタイムが貼り付けられていません。</translation>
    </message>
    <message>
        <source>Solve time distribution chart</source>
        <translation>ソルブタイムの分布グラフ</translation>
    </message>
    <message>
        <source>Choose the main chart color</source>
        <translation>グラフのメインカラーを選択</translation>
    </message>
    <message>
        <source>Choose the secondary chart color</source>
        <translation>グラフのサブカラーを選択</translation>
    </message>
    <message>
        <source>Tamberlune</source>
        <translation>Tamberlune</translation>
    </message>
    <message>
        <source>Chart Title</source>
        <translation>グラフのタイトル</translation>
    </message>
    <message>
        <source>Detail</source>
        <extracomment>The slider&apos;s label: how finely the curve follows the single times, from a smooth hill to a spike per solve. A level, not a &quot;Details&quot; button.</extracomment>
        <translation>詳細度</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>The slider&apos;s label: cuts the slowest times (outliers) off the chart. A verb or noun for cutting off, the same word as in the slider&apos;s tool tip.</extracomment>
        <translation>トリム</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Trim slow results:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Remove outliers on the slow end of the distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;遅い結果をトリム：&lt;/span&gt;&lt;/p&gt;&lt;p&gt;分布の遅い側にある外れ値を取り除きます&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Computes typical statistics on the distributions. The MoXAO5 splits the data sequentially and computes strict AO5 values, and then averages them together.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;分布の一般的な統計を計算します。MoXAO5 はデータを順番に区切って厳密な AO5 を計算し、それらを平均します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Stats</source>
        <translation>統計を表示</translation>
    </message>
    <message>
        <source>Paste data</source>
        <translation>データを貼り付け</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change color of the foreground distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;前景の分布の色を変更&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Quartiles</source>
        <translation>四分位数</translation>
    </message>
    <message>
        <source>Paste 2nd Data</source>
        <extracomment>Pastes the second data set: a set of solve times drawn behind the first for comparison. Write &quot;2nd&quot; the way every other text of the language does.</extracomment>
        <translation>2つ目のデータを貼り付け</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change color of the background distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;背景の分布の色を変更&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copy current screenshot to clipboard. Then paste it in your favorite software, discord, or other digital content processor that accepts images. Note: data is raster and depends on the resolution of the current screen and window size.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;現在の画像をクリップボードにコピーします。その後、お気に入りのソフトや Discord など、画像を受け付けるアプリに貼り付けてください。注意：画像はラスター形式で、現在の画面の解像度とウィンドウサイズによって変わります。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To Clipboard</source>
        <translation>クリップボードへ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save current image to disk. Note that size is dependent on screen resolution and window size.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;現在の画像をディスクに保存します。サイズは画面の解像度とウィンドウサイズによって変わります。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>ベスト</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>ワースト</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中央値</translation>
    </message>
    <message>
        <source>MoXAo5</source>
        <translation>MoXAo5</translation>
    </message>
    <message>
        <source>Save chart to disk</source>
        <translation>グラフをディスクに保存</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか？</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1:
%2</source>
        <translation>グラフを %1 に保存できませんでした：
%2</translation>
    </message>
    <message>
        <source>Draw the chart into FILE (.png, .svg or .pdf) and exit.</source>
        <translation>グラフを FILE（.png、.svg、.pdf）に描画して終了します。</translation>
    </message>
    <message>
        <source>Print the statistics panel&apos;s rows to standard output and exit.</source>
        <translation>統計パネルの各行を標準出力に書き出して終了します。</translation>
    </message>
    <message>
        <source>The chart&apos;s title (none unless given).</source>
        <translation>グラフのタイトル（指定しなければなし）。</translation>
    </message>
    <message>
        <source>Leave the statistics panel out of the chart.</source>
        <translation>グラフに統計パネルを含めません。</translation>
    </message>
    <message>
        <source>The session to read from the first file, by name or number.</source>
        <extracomment>A session as cubing timers name it: one named list of solves in the timer&apos;s file, such as one per puzzle. &quot;session&quot; in the option name stays English.</extracomment>
        <translation>1つ目のファイルから読み込むセッション（名前または番号で指定）。</translation>
    </message>
    <message>
        <source>The session to read from the second file.</source>
        <translation>2つ目のファイルから読み込むセッション。</translation>
    </message>
    <message>
        <source>Charts the distribution of solve times. Without --output, --print-stats or --json the window opens, with the files loaded.</source>
        <translation>ソルブタイムの分布をグラフにします。--output、--print-stats、--json のいずれも指定しない場合は、ファイルを読み込んだ状態でウィンドウが開きます。</translation>
    </message>
    <message>
        <source>Solve times: a file, or - for standard input.</source>
        <translation>ソルブタイム：ファイル、または標準入力を表す -。</translation>
    </message>
    <message>
        <source>The second data set, drawn behind the first.</source>
        <translation>2つ目のデータセット。1つ目の後ろに描画されます。</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not %3</source>
        <translation>--%1：「%2」は%3ではありません</translation>
    </message>
    <message>
        <source>standard input (-) can be read only once</source>
        <translation>標準入力（-）は 1 回しか読み込めません</translation>
    </message>
    <message>
        <source>a data file name is empty</source>
        <translation>データファイル名が空です</translation>
    </message>
    <message>
        <source>--session needs a data file</source>
        <translation>--session にはデータファイルが必要です</translation>
    </message>
    <message>
        <source>--second-session needs a second data file</source>
        <translation>--second-session には2つ目のデータファイルが必要です</translation>
    </message>
    <message>
        <source>--%1 needs --output or --print-stats</source>
        <translation>--%1 には --output または --print-stats が必要です</translation>
    </message>
    <message>
        <source>no data file given (a file, or - for standard input)</source>
        <translation>データファイルが指定されていません（ファイル、または標準入力を表す -）</translation>
    </message>
    <message>
        <source>--output: the file name is empty</source>
        <translation>--output：ファイル名が空です</translation>
    </message>
    <message>
        <source>--output: &quot;%1&quot; does not end in .png, .svg or .pdf</source>
        <translation>--output：「%1」の末尾が .png、.svg、.pdf のいずれでもありません</translation>
    </message>
    <message>
        <source>a whole number from 0 to 999</source>
        <translation>0～999 の整数</translation>
    </message>
    <message>
        <source>main, second, both or none</source>
        <translation>main、second、both、none のいずれか</translation>
    </message>
    <message>
        <source>a colour written #RRGGBB</source>
        <translation>#RRGGBB 形式の色</translation>
    </message>
    <message>
        <source>a number above 0 and at most 16</source>
        <translation>0 より大きく 16 以下の数</translation>
    </message>
    <message>
        <source>a size written WIDTHxHEIGHT, such as 800x400</source>
        <translation>800x400 のような 幅x高さ 形式のサイズ</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>標準入力</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file&apos;s name and what is wrong with it. French writes a narrow no-break space before the colon, Japanese and Chinese a full-width one.
----------
A line of Session Details: a figure&apos;s name and its value.
----------
A row of the statistics panel: a figure&apos;s name and its value. French writes a narrow no-break space before the colon, Japanese and Chinese a full-width one.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: holds no solve times</source>
        <translation>%1：ソルブタイムがありません</translation>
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
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>SVG 画像 (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF ドキュメント (*.pdf)</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>The chart has no area to draw.</source>
        <translation>グラフを描画する領域がありません。</translation>
    </message>
    <message>
        <source>The chart could not be drawn.</source>
        <translation>グラフを描画できませんでした。</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>画像をコピー</translation>
    </message>
    <message>
        <source>Copy Image at 2×</source>
        <translation>画像を 2× でコピー</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>名前を付けて保存…</translation>
    </message>
    <message>
        <source>Save at 2×…</source>
        <translation>2× で保存…</translation>
    </message>
    <message>
        <source>CubeTime JSON</source>
        <translation>CubeTime JSON</translation>
    </message>
    <message>
        <source>csTimer backup</source>
        <translation>csTimer バックアップ</translation>
    </message>
    <message>
        <source>CubeDesk data export</source>
        <translation>CubeDesk データエクスポート</translation>
    </message>
    <message>
        <source>This is a database file (DCTimer), not a file of solve times this program reads.</source>
        <translation>これはデータベースファイル（DCTimer）で、このプログラムが読み込めるソルブタイムのファイルではありません。</translation>
    </message>
    <message>
        <source>This is a binary file, not a text of solve times.</source>
        <translation>これはバイナリファイルで、ソルブタイムのテキストではありません。</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>ファイルを読み込めません：%1。</translation>
    </message>
    <message>
        <source>Standard input cannot be read.</source>
        <translation>標準入力を読み込めません。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>これはフォルダーで、ファイルではありません。</translation>
    </message>
    <message>
        <source>The file is larger than 1 GiB.</source>
        <translation>ファイルが 1 GiB を超えています。</translation>
    </message>
    <message>
        <source>The file holds no set of solves.</source>
        <extracomment>A set of solves is one list of times in a timer&apos;s file (a session, an event); use the same word as for the chart&apos;s two data sets.</extracomment>
        <translation>このファイルにはソルブのセットがありません。</translation>
    </message>
    <message>
        <source>No set is called &quot;%1&quot;; the file holds:</source>
        <translation>「%1」という名前のセットはありません。ファイルにあるセット：</translation>
    </message>
    <message>
        <source>1 solve</source>
        <translation>ソルブ 1 回</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The caption of a chart of the solves between two dates.
----------
A part of a comparison by month: the first and last day it holds solves of.
----------
The days of a set&apos;s first and last solve.</extracomment>
        <translation>%1～%2</translation>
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
        <translation>Cubic Timer バックアップ</translation>
    </message>
    <message>
        <source>Twisty Timer backup</source>
        <translation>Twisty Timer バックアップ</translation>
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
        <translation>表形式</translation>
    </message>
    <message>
        <source>csTimer statistics</source>
        <translation>csTimer 統計</translation>
    </message>
    <message>
        <source>CubeTime text</source>
        <translation>CubeTime テキスト</translation>
    </message>
    <message>
        <source>CubeDesk text</source>
        <translation>CubeDesk テキスト</translation>
    </message>
    <message>
        <source>Cubic Timer export</source>
        <translation>Cubic Timer エクスポート</translation>
    </message>
    <message>
        <source>Twisty Timer export</source>
        <translation>Twisty Timer エクスポート</translation>
    </message>
    <message>
        <source>DCTimer export</source>
        <translation>DCTimer エクスポート</translation>
    </message>
    <message>
        <source>Plain list</source>
        <translation>シンプルなリスト</translation>
    </message>
    <message>
        <source>Target %1.</source>
        <translation>目標 %1。</translation>
    </message>
    <message>
        <source>%1: %2 at or below it.</source>
        <extracomment>Read by screen readers after &quot;Target %1.&quot;. %1 is &quot;Foreground&quot; or &quot;Background&quot;, %2 the share of its solves at or below the target time, as &quot;42.9 % (3 of 7)&quot;; &quot;it&quot; is the target time.</extracomment>
        <translation>%1：%2 がこの時間以内。</translation>
    </message>
    <message>
        <source>A goal time in seconds, drawn as a line with each set&apos;s share at or below it; --print-stats prints the shares too.</source>
        <translation>秒単位の目標タイム。線で描き、各セットのその時間以内の割合を添えます。--print-stats はその割合も出力します。</translation>
    </message>
    <message>
        <source>a number of seconds above 0</source>
        <translation>0 より大きい秒数</translation>
    </message>
    <message>
        <source>≤ %1: %2</source>
        <translation>≤ %1：%2</translation>
    </message>
    <message>
        <source>Set Target Time</source>
        <translation>目標タイムを設定</translation>
    </message>
    <message>
        <source>Target time in seconds:</source>
        <translation>目標タイム（秒）：</translation>
    </message>
    <message>
        <source>Set Target Time…</source>
        <extracomment>&quot;Set&quot; is the verb: asks for a goal time and draws it as a line on the chart.</extracomment>
        <translation>目標タイムを設定…</translation>
    </message>
    <message>
        <source>Remove Target Line</source>
        <translation>目標ラインを削除</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>≤ %1</source>
        <translation>≤ %1</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>目標 %1</translation>
    </message>
    <message>
        <source>Choose a set of solves</source>
        <translation>ソルブのセットを選択</translation>
    </message>
    <message>
        <source>Timer files (*.txt *.csv *.tsv *.json);;All files (*)</source>
        <translation>タイマーのファイル (*.txt *.csv *.tsv *.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>No solve times found: the set is now empty.</source>
        <translation>ソルブタイムが見つかりません：セットは空になりました。</translation>
    </message>
    <message numerus="yes">
        <source>DNF left out: %n</source>
        <translation>
            <numerusform>除外した DNF：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Entries skipped: %n</source>
        <translation>
            <numerusform>読み飛ばした項目：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no text or file.</source>
        <translation>クリップボードにテキストもファイルもありません。</translation>
    </message>
    <message>
        <source>Open data</source>
        <translation>データを開く</translation>
    </message>
    <message>
        <source>Open 2nd data</source>
        <translation>2つ目のデータを開く</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>「%1」を読み込めません。</translation>
    </message>
    <message>
        <source>The text cannot be read.</source>
        <translation>テキストを読み込めません。</translation>
    </message>
    <message>
        <source>Nothing loaded</source>
        <translation>何も読み込まれていません</translation>
    </message>
    <message>
        <source>%1
%2
Both data sets are as they were.</source>
        <translation>%1
%2
両方のデータセットはそのままです。</translation>
    </message>
    <message numerus="yes">
        <source>Solves read: %n</source>
        <translation>
            <numerusform>読み込んだソルブ：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>The title is shortened to fit the chart.</source>
        <translation>タイトルはグラフに収まるよう短縮されています。</translation>
    </message>
    <message>
        <source>The target&apos;s label shows the shares without counts.</source>
        <translation>目標のラベルは件数なしで割合だけを表示しています。</translation>
    </message>
    <message>
        <source>The target&apos;s label is left out.</source>
        <translation>目標のラベルは省略されています。</translation>
    </message>
    <message>
        <source>The statistics panel is left out.</source>
        <translation>統計パネルは省略されています。</translation>
    </message>
    <message>
        <source>The foreground&apos;s quartile labels are left out.</source>
        <translation>前景の四分位数ラベルは省略されています。</translation>
    </message>
    <message>
        <source>The background&apos;s quartile labels are left out.</source>
        <translation>背景の四分位数ラベルは省略されています。</translation>
    </message>
    <message>
        <source>Too small for everything:</source>
        <extracomment>Read by screen readers before the list of what the chart left out.</extracomment>
        <translation>すべてを表示するには小さすぎます：</translation>
    </message>
    <message>
        <source>Paste times, drop a timer&apos;s file here, or press Ctrl+O</source>
        <translation>タイムを貼り付けるか、タイマーのファイルをここにドロップするか、Ctrl+O を押してください</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Times read as milliseconds</source>
        <translation>タイムをミリ秒として読み込みました</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>クロック</translation>
    </message>
    <message>
        <source>Megaminx</source>
        <translation>メガミンクス</translation>
    </message>
    <message>
        <source>Pyraminx</source>
        <translation>ピラミンクス</translation>
    </message>
    <message>
        <source>Skewb</source>
        <translation>スキューブ</translation>
    </message>
    <message>
        <source>Square-1</source>
        <translation>スクエア1</translation>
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
        <translation>ミラーブロック</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>%1 One-Handed</source>
        <translation>%1 片手</translation>
    </message>
    <message>
        <source>%1 Blindfolded</source>
        <translation>%1 目隠し</translation>
    </message>
    <message>
        <source>%1 Fewest Moves</source>
        <translation>%1 最少手数</translation>
    </message>
    <message>
        <source>%1 Multi-Blind</source>
        <translation>%1 複数目隠し</translation>
    </message>
    <message>
        <source>This is an OpenDocument spreadsheet: save it as CSV and open that.</source>
        <translation>これは OpenDocument スプレッドシートです。CSV として保存し、そのファイルを開いてください。</translation>
    </message>
    <message>
        <source>This is an Excel workbook: save it as CSV and open that.</source>
        <translation>これは Excel ブックです。CSV として保存し、そのファイルを開いてください。</translation>
    </message>
    <message>
        <source>This is a Numbers spreadsheet: export it as CSV and open that.</source>
        <translation>これは Numbers スプレッドシートです。CSV として書き出し、そのファイルを開いてください。</translation>
    </message>
    <message>
        <source>Several sets are called &quot;%1&quot;; choose one by its number:</source>
        <translation>「%1」という名前のセットが複数あります。番号で選んでください：</translation>
    </message>
    <message>
        <source>This file is a %1 with no solves.</source>
        <translation>このファイル（%1）にはソルブがありません。</translation>
    </message>
    <message>
        <source>a comma or a closing bracket is missing</source>
        <translation>カンマか閉じ括弧がありません</translation>
    </message>
    <message>
        <source>a comma or colon is missing</source>
        <translation>カンマかコロンがありません</translation>
    </message>
    <message>
        <source>a text in quotes is not closed or not valid</source>
        <translation>引用符内のテキストが閉じていないか無効です</translation>
    </message>
    <message>
        <source>more follows after the end of the JSON</source>
        <translation>JSON の終わりの後に続きがあります</translation>
    </message>
    <message>
        <source>it is nested too deeply or too large</source>
        <translation>入れ子が深すぎるか大きすぎます</translation>
    </message>
    <message>
        <source>a value is not valid</source>
        <translation>値が無効です</translation>
    </message>
    <message>
        <source>The JSON is broken.</source>
        <translation>JSON が正しくありません。</translation>
    </message>
    <message>
        <source>The JSON is broken at line %1, column %2: %3.</source>
        <translation>JSON が正しくありません（%1 行 %2 列）：%3。</translation>
    </message>
    <message>
        <source>Cubeast CSV</source>
        <translation>Cubeast CSV</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>標準出力に書き込めません：%1</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>書き込みに失敗しました</translation>
    </message>
    <message>
        <source>--size and --scale: the image would be %1x%2 pixels, less than 1 pixel a side</source>
        <translation>--size と --scale：画像は %1x%2 ピクセルとなり、1 辺が 1 ピクセルに満たなくなります</translation>
    </message>
    <message>
        <source>unknown option: --%1</source>
        <translation>不明なオプション：--%1</translation>
    </message>
    <message>
        <source>--target: &quot;%1&quot; rounds to 0.00 s; the target is kept to the hundredth and has to be at least 0.01</source>
        <translation>--target：「%1」は 0.00 s に丸められます。目標は 0.01 秒単位で保存され、0.01 以上が必要です</translation>
    </message>
    <message>
        <source>--size: &quot;%1&quot; is too large: at most %2 pixels a side</source>
        <translation>--size：「%1」は大きすぎます。1 辺は最大 %2 ピクセルです</translation>
    </message>
    <message>
        <source>%1: standard input is closed</source>
        <translation>%1：標準入力は閉じられています</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln sets of solves. Type to find one by its name, event or number.</source>
        <translation>
            <numerusform>このファイルにはソルブのセットが %Ln 個あります。名前、種目、番号を入力して探せます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Filter the sets</source>
        <translation>セットを絞り込む</translation>
    </message>
    <message>
        <source>Sets of solves</source>
        <translation>ソルブのセット</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 を読み込んでいます…</translation>
    </message>
    <message>
        <source>Waiting for the data of %1…</source>
        <translation>%1 のデータを待っています…</translation>
    </message>
    <message>
        <source>The name leads into a loop of symbolic links; nothing was written.</source>
        <translation>この名前はシンボリックリンクのループになっています。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>This is a folder, not a file; nothing was written.</source>
        <translation>これはフォルダーでファイルではありません。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>This is a device, a pipe or a socket, not a regular file; nothing was written.</source>
        <translation>これはデバイス、パイプ、ソケットのいずれかで、通常のファイルではありません。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>The name leads into a loop of symbolic links.</source>
        <translation>この名前はシンボリックリンクのループになっています。</translation>
    </message>
    <message>
        <source>A folder on the way to the file may not be searched (no permission).</source>
        <translation>ファイルまでのパスにあるフォルダーを開く権限がありません。</translation>
    </message>
    <message>
        <source>A part of the path is a file, not a folder.</source>
        <translation>パスの一部がフォルダーではなくファイルです。</translation>
    </message>
    <message numerus="yes">
        <source>Of them, times of 0 or less: %n</source>
        <translation>
            <numerusform>うち 0 以下のタイム：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>The file holds no solve times.</source>
        <translation>ファイルにソルブタイムがありません。</translation>
    </message>
    <message>
        <source>This is binary data, not a text of solve times.</source>
        <translation>これはバイナリデータで、ソルブタイムのテキストではありません。</translation>
    </message>
    <message>
        <source>This JSON is not a timer file this program reads (%1).</source>
        <translation>この JSON は、このプログラムが読み込めるタイマーのファイル（%1）ではありません。</translation>
    </message>
    <message>
        <source>%1: 1 solve time, median %2 s.</source>
        <extracomment>Read by screen readers. %1 is &quot;Foreground&quot; or &quot;Background&quot; (the data set), %2 the median of its one solve time in seconds.</extracomment>
        <translation>%1：ソルブタイム 1 件、中央値 %2 秒。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n solve times, median %2 s.</source>
        <translation>
            <numerusform>%1：ソルブタイム %n 件、中央値 %2 秒。</numerusform>
        </translation>
    </message>
    <message>
        <source>--size and --scale: %1x%2 pixels is more than an image can hold here (at most %3 a side, %L4 pixels in all)</source>
        <translation>--size と --scale：%1x%2 ピクセルは、ここで画像が扱える大きさを超えています（1 辺最大 %3、合計最大 %L4 ピクセル）</translation>
    </message>
    <message>
        <source>The text holds no set of solves.</source>
        <translation>テキストにソルブのセットが含まれていません。</translation>
    </message>
    <message>
        <source>The folder of the settings file cannot be created.</source>
        <translation>設定ファイルのフォルダーを作成できません。</translation>
    </message>
    <message>
        <source>The settings file&apos;s lock file is in use or cannot be removed.</source>
        <translation>設定ファイルのロックファイルが使用中か、削除できません。</translation>
    </message>
    <message>
        <source>The settings file&apos;s lock file cannot be created.</source>
        <translation>設定ファイルのロックファイルを作成できません。</translation>
    </message>
    <message>
        <source>The settings file cannot be written.</source>
        <translation>設定ファイルに書き込めません。</translation>
    </message>
    <message>
        <source>Tamberlune: the chart title could not be stored in %1. %2</source>
        <translation>Tamberlune：グラフのタイトルを %1 に保存できませんでした。%2</translation>
    </message>
    <message>
        <source>Tamberlune: the target time could not be stored in %1. %2</source>
        <translation>Tamberlune：目標タイムを %1 に保存できませんでした。%2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The title drawn above the chart.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;グラフの上に表示するタイトルです。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Level of detail:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;A multiplier on the variance of the current samples, from which the Gaussian kernel of the density estimate is computed. In practice it narrows or widens the &amp;quot;width&amp;quot; of each data point, so the curve comes out sharper or smoother. &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;At one extreme every single time makes a spike of its own; at the other the curve is a formless blob. A value in between is the best way to &amp;quot;scout for structure&amp;quot; in the data. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;詳細度：&lt;/span&gt;&lt;/p&gt;&lt;p&gt;現在のサンプルの分散に掛ける係数で、これをもとに密度推定のガウスカーネルが計算されます。実際には、各データ点の「幅」を狭めたり広げたりして、曲線をより鋭く、またはより滑らかにします。 &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;一方の端では個々のタイムがそれぞれスパイクになり、もう一方の端では曲線が形のない塊になります。その間の値が、データの「構造を探る」最良の方法です。 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Draws the 25%, 50% and 75% cumulative lines (the value is the share of the area under the curve, which adds up to 100%). At a high level of detail (very jagged lines and spikes) these lines are unreliable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;25%、50%、75% の累積線を描きます（値は曲線の下の面積に占める割合で、合計は 100% になります）。詳細度が高いと（非常にギザギザした線やスパイク）、これらの線は信頼できません。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n solves</source>
        <translation>
            <numerusform>ソルブ %n 回</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The statistics panel shows %1 of its %n rows.</source>
        <extracomment>Read by screen readers. %n is how many rows the panel has, %1 how many of them fit.</extracomment>
        <translation>
            <numerusform>統計パネルは %n 行のうち %1 行を表示しています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n data files given; at most two can be charted.</source>
        <translation>
            <numerusform>データファイルが %n 個指定されました。グラフにできるのは 2 個までです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Closes a list of sets cut short: %n more are not listed.</extracomment>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n sets of solves; choose one:</source>
        <translation>
            <numerusform>このファイルにはソルブのセットが %n 個あります。1つ選んでください：</numerusform>
        </translation>
    </message>
    <message>
        <source>What the second data set shows, when not what --show says.</source>
        <translation>2つ目のデータセットが示すもの（--show と異なる場合）。</translation>
    </message>
    <message>
        <source>One phase of each solve instead of its total: total, its number, or its name (such as Cross or F2L).</source>
        <translation>各ソルブの合計ではなく 1 つのフェーズ：total、番号、または名前（Cross や F2L など）。</translation>
    </message>
    <message>
        <source>Only the last N solves of each set.</source>
        <translation>各セットの直近 N ソルブだけ。</translation>
    </message>
    <message>
        <source>Only the solves from this one on: a solve number, or a date written YYYY-MM-DD.</source>
        <translation>このソルブ以降だけ：ソルブ番号、または YYYY-MM-DD 形式の日付。</translation>
    </message>
    <message>
        <source>Only the solves up to this one: a solve number or a date.</source>
        <translation>このソルブまでだけ：ソルブ番号または日付。</translation>
    </message>
    <message>
        <source>Compare one file with itself (%1): the newer part is drawn in front, the older behind.</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>1 つのファイルをそれ自身と比べる（%1）：新しい部分を前面に、古い部分を背面に描きます。</translation>
    </message>
    <message>
        <source>single, mo3, ao5, ao12, ao50 or ao100</source>
        <translation>single、mo3、ao5、ao12、ao50、ao100 のいずれか</translation>
    </message>
    <message>
        <source>--second-show needs a second data file</source>
        <translation>--second-show には 2つ目のデータファイルが必要です</translation>
    </message>
    <message>
        <source>a whole number from 1 up</source>
        <translation>1 以上の整数</translation>
    </message>
    <message>
        <source>a solve number, or a date written YYYY-MM-DD</source>
        <translation>ソルブ番号、または YYYY-MM-DD 形式の日付</translation>
    </message>
    <message>
        <source>one of %1</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>%1 のいずれか</translation>
    </message>
    <message>
        <source>--compare takes one data file, not two</source>
        <translation>--compare に指定できるデータファイルは 1 つだけです</translation>
    </message>
    <message>
        <source>--compare cannot be combined with --last, --from or --to</source>
        <translation>--compare は --last、--from、--to と併用できません</translation>
    </message>
    <message>
        <source>--details needs --print-stats</source>
        <translation>--details には --print-stats が必要です</translation>
    </message>
    <message>
        <source>--compare month: %1 holds no dated solves</source>
        <translation>--compare month：%1 には日付のあるソルブがありません</translation>
    </message>
    <message>
        <source>--phase: %1 has no phase &quot;%2&quot;</source>
        <translation>--phase：%1 にはフェーズ「%2」がありません</translation>
    </message>
    <message>
        <source>Solves</source>
        <extracomment>The session&apos;s details: how many attempts it holds, DNFs included.</extracomment>
        <translation>ソルブ数</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The session&apos;s details: the plain mean of the valid singles.</extracomment>
        <translation>平均値</translation>
    </message>
    <message>
        <source>Best %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>ベスト %1</translation>
    </message>
    <message>
        <source>Current %1</source>
        <extracomment>The session&apos;s details: the latest average; %1 is its name such as ao5.</extracomment>
        <translation>現在の %1</translation>
    </message>
    <message>
        <source>Session Details</source>
        <translation>セッションの詳細</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the session&apos;s details as text.</extracomment>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Tamberlune: what the curves show could not be stored in %1: %2</source>
        <translation>Tamberlune：曲線の表示内容を %1 に保存できませんでした：%2</translation>
    </message>
    <message>
        <source>Range of Solves</source>
        <translation>ソルブの範囲</translation>
    </message>
    <message>
        <source>1, or YYYY-MM-DD</source>
        <extracomment>A solve number or a date; &quot;YYYY-MM-DD&quot; is the date&apos;s form and stays as it is.</extracomment>
        <translation>1 または YYYY-MM-DD</translation>
    </message>
    <message>
        <source>From:</source>
        <extracomment>The first solve of a range of solves: a solve number or a date.</extracomment>
        <translation>開始：</translation>
    </message>
    <message>
        <source>To:</source>
        <extracomment>The last solve of a range of solves: a solve number or a date.</extracomment>
        <translation>終了：</translation>
    </message>
    <message>
        <source>no solves</source>
        <extracomment>What a data set holds after a comparison split the foreground.
----------
A set of solves in a timer&apos;s file that holds none.</extracomment>
        <translation>ソルブなし</translation>
    </message>
    <message numerus="yes">
        <source>solves %1–%2 (%n solves)</source>
        <extracomment>What a data set holds after a comparison: the first and last solve&apos;s numbers.</extracomment>
        <translation>
            <numerusform>ソルブ %1～%2（ソルブ %n 回）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <extracomment>%1 is what the set holds (&quot;solves 1–200 (200 solves)&quot;), %2 and %3 are dates.</extracomment>
        <translation>%1、%2～%3</translation>
    </message>
    <message>
        <source>Single</source>
        <extracomment>In the &quot;Show&quot; menu: each solve&apos;s own time, as against an average of several.</extracomment>
        <translation>シングル</translation>
    </message>
    <message>
        <source>Phase</source>
        <extracomment>A submenu of the chart: which phase of each solve the curves show.</extracomment>
        <translation>フェーズ</translation>
    </message>
    <message>
        <source>Session Details…</source>
        <extracomment>Opens a small window with each set&apos;s count, mean, σ, best and current averages.</extracomment>
        <translation>セッションの詳細…</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A submenu of the chart: what the curves are drawn from, singles or an average.</extracomment>
        <translation>表示</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>In the &quot;Solves&quot; menu: every solve of each set.</extracomment>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Range…</source>
        <extracomment>In the &quot;Solves&quot; menu: asks for the first and last solve, by number or date.</extracomment>
        <translation>範囲…</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>A submenu of the chart: splits the foreground into a newer part (in front) and an older one (behind).</extracomment>
        <translation>比較</translation>
    </message>
    <message>
        <source>Second Half against First</source>
        <translation>後半と前半</translation>
    </message>
    <message>
        <source>This Month against the One Before</source>
        <translation>今月と先月</translation>
    </message>
    <message>
        <source>Foreground: %1. Background: %2.</source>
        <extracomment>The notice after a comparison; %1 and %2 say what each set now holds.</extracomment>
        <translation>前景：%1。背景：%2。</translation>
    </message>
    <message>
        <source>The foreground holds no dated solves to compare by month.</source>
        <translation>前景には月ごとに比べられる日付付きのソルブがありません。</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>In the &quot;Phase&quot; menu: each solve&apos;s whole time, not one of its phases.</extracomment>
        <translation>合計</translation>
    </message>
    <message>
        <source>Phase %1</source>
        <extracomment>In the &quot;Phase&quot; menu, for a phase the file does not name.
----------
The caption of a chart of one phase the file does not name.</extracomment>
        <translation>フェーズ %1</translation>
    </message>
    <message>
        <source>Last layer</source>
        <extracomment>In the &quot;Phase&quot; menu: the steps after the F2L slots, summed.</extracomment>
        <translation>最終層</translation>
    </message>
    <message>
        <source>Worst %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>ワースト %1</translation>
    </message>
    <message>
        <source>Average %1</source>
        <extracomment>The panel&apos;s trimmed mean of the averages; %1 is an average&apos;s name such as ao5.</extracomment>
        <translation>平均 %1</translation>
    </message>
    <message>
        <source>Median %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>中央値 %1</translation>
    </message>
    <message>
        <source>DNF %1: %2</source>
        <extracomment>The averages that are a DNF, left out of the curve; %1 is an average&apos;s name.</extracomment>
        <translation>DNF %1：%2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Joins two sentences read by screen readers one after the other; a language that writes no space between sentences leaves the space out.
----------
A month of solves on the progress chart: %1 the month&apos;s short name, %2 the year.</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>The Detail slider, 0 to 999 (default 500).</source>
        <translation>「詳細度」スライダー、0～999（既定値 500）。</translation>
    </message>
    <message>
        <source>Pixels of the image for each pixel of the chart (default 1).</source>
        <translation>グラフの 1 ピクセルあたりの画像のピクセル数（既定値 1）。</translation>
    </message>
    <message>
        <source>Quartile markers of main, second, both or none (default main).</source>
        <extracomment>main, second, both, none stay as they are: they are the option&apos;s values.</extracomment>
        <translation>四分位数のマーカーを表示するデータ：1つ目（main）、2つ目（second）、両方（both）、なし（none）。既定値は main。</translation>
    </message>
    <message>
        <source>The colour of the first data set (default #66CCFF).</source>
        <translation>1つ目のデータセットの色（既定値 #66CCFF）。</translation>
    </message>
    <message>
        <source>The colour of the second data set (default #FF8200).</source>
        <translation>2つ目のデータセットの色（既定値 #FF8200）。</translation>
    </message>
    <message>
        <source>What the curves and figures show: single, mo3, ao5, ao12, ao50 or ao100 (default single).</source>
        <extracomment>The words after the colon and the one after &quot;default&quot; stay as they are: they are the option&apos;s values.</extracomment>
        <translation>曲線と数値が示すもの：single、mo3、ao5、ao12、ao50、ao100（既定値は single）。</translation>
    </message>
    <message>
        <source>With --print-stats: each set&apos;s solves, DNFs, mean, σ, best and current averages, one line each as &quot;Label: value&quot;, the labels in English.</source>
        <translation>--print-stats と併用：各セットのソルブ数、DNF、平均、σ、ベストと現在の平均を 1 行ずつ「ラベル：値」の形で、ラベルは英語で出力します。</translation>
    </message>
    <message>
        <source>Solves</source>
        <comment>submenu</comment>
        <extracomment>A submenu of the chart: which of each set&apos;s solves the curves are drawn from. Not the count of solves in Session Details, which is a text of its own.</extracomment>
        <translation>ソルブ</translation>
    </message>
    <message numerus="yes">
        <source>The curves show each set&apos;s %1; %n DNF averages are left out.</source>
        <extracomment>Read by screen readers. %1 is the average&apos;s name (ao5, mo3), which stays as it is.</extracomment>
        <translation>
            <numerusform>曲線は各セットの %1 を示します。DNF の平均 %n 件は除外しています。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % (%2 of %3 %4)</source>
        <extracomment>%4 is an average&apos;s name such as ao5 or mo3, which stays as it is and takes no plural ending: &quot;52.9 % (1,238 of 2,341 ao5)&quot;, DNF averages counted.</extracomment>
        <translation>%1%（%3 個の %4 中 %2 個）</translation>
    </message>
    <message>
        <source>Times typed in</source>
        <extracomment>A session of times typed in by hand, not timed by the timer.</extracomment>
        <translation>手入力したタイム</translation>
    </message>
    <message>
        <source>Online competition</source>
        <translation>オンライン大会</translation>
    </message>
    <message>
        <source>Online battle</source>
        <translation>オンライン対戦</translation>
    </message>
    <message>
        <source>Remote timer</source>
        <translation>リモートタイマー</translation>
    </message>
    <message>
        <source>Edges only</source>
        <translation>エッジのみ</translation>
    </message>
    <message>
        <source>Corners only</source>
        <translation>コーナーのみ</translation>
    </message>
    <message>
        <source>BLD helper</source>
        <translation>BLD 補助</translation>
    </message>
    <message>
        <source>3x3x3 custom</source>
        <extracomment>A 3x3x3 session with scrambles the user set up.</extracomment>
        <translation>3x3x3 カスタム</translation>
    </message>
    <message>
        <source>Last slot + last layer</source>
        <translation>最後のスロット + 最終層</translation>
    </message>
    <message>
        <source>Cross solved</source>
        <extracomment>Scrambles with the cross already solved, to train the first two layers.</extracomment>
        <translation>クロス完成済み</translation>
    </message>
    <message>
        <source>Easy cross</source>
        <translation>簡単なクロス</translation>
    </message>
    <message>
        <source>Easy XCross</source>
        <translation>簡単な XCross</translation>
    </message>
    <message>
        <source>Roux second block</source>
        <translation>Roux のセカンドブロック</translation>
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
        <translation>180° 回転のみ</translation>
    </message>
    <message>
        <source>%1 no bar</source>
        <extracomment>A puzzle&apos;s scrambles that leave no solved bar.</extracomment>
        <translation>%1 バーなし</translation>
    </message>
    <message>
        <source>%1 edges</source>
        <extracomment>Only the edges of a big cube are scrambled.</extracomment>
        <translation>%1 エッジ</translation>
    </message>
    <message>
        <source>Megaminx 2-gen %1</source>
        <extracomment>A Megaminx scrambled with R and U turns only; keep the angle brackets.</extracomment>
        <translation>メガミンクス 2-gen %1</translation>
    </message>
    <message>
        <source>Megaminx last slot + last layer</source>
        <translation>メガミンクス 最後のスロット + 最終層</translation>
    </message>
    <message>
        <source>Megaminx PLL</source>
        <translation>メガミンクス PLL</translation>
    </message>
    <message>
        <source>Megaminx last layer</source>
        <translation>メガミンクス 最終層</translation>
    </message>
    <message>
        <source>Pyraminx L4E</source>
        <translation>ピラミンクス L4E</translation>
    </message>
    <message>
        <source>Pyraminx 4 tips</source>
        <translation>ピラミンクス 先端 4 つ</translation>
    </message>
    <message>
        <source>Pyraminx no bar</source>
        <translation>ピラミンクス バーなし</translation>
    </message>
    <message>
        <source>Skewb no bar</source>
        <translation>スキューブ バーなし</translation>
    </message>
    <message>
        <source>Square-1 CSP</source>
        <translation>スクエア1 CSP</translation>
    </message>
    <message>
        <source>15 puzzle</source>
        <translation>15 パズル</translation>
    </message>
    <message>
        <source>8 puzzle</source>
        <translation>8 パズル</translation>
    </message>
    <message>
        <source>Floppy Cube (1x3x3)</source>
        <translation>フロッピーキューブ（1x3x3）</translation>
    </message>
    <message>
        <source>Tower Cube (2x2x3)</source>
        <translation>タワーキューブ（2x2x3）</translation>
    </message>
    <message>
        <source>Domino (2x3x3)</source>
        <translation>ドミノ（2x3x3）</translation>
    </message>
    <message>
        <source>Gear Cube</source>
        <translation>ギアキューブ</translation>
    </message>
    <message>
        <source>Kilominx</source>
        <translation>キロミンクス</translation>
    </message>
    <message>
        <source>Gigaminx</source>
        <translation>ギガミンクス</translation>
    </message>
    <message>
        <source>Helicopter Cube</source>
        <translation>ヘリコプターキューブ</translation>
    </message>
    <message>
        <source>Redi Cube</source>
        <translation>レディキューブ</translation>
    </message>
    <message>
        <source>Ivy Cube</source>
        <translation>アイビーキューブ</translation>
    </message>
    <message>
        <source>Master Pyraminx</source>
        <translation>マスターピラミンクス</translation>
    </message>
    <message>
        <source>Pyraminx Crystal</source>
        <translation>ピラミンクスクリスタル</translation>
    </message>
    <message>
        <source>Siamese Cube (%1 block)</source>
        <extracomment>A Siamese Cube, two 3x3x3s sharing a block of the size in %1.</extracomment>
        <translation>シャムキューブ（%1 ブロック）</translation>
    </message>
    <message>
        <source>Super Floppy</source>
        <translation>スーパーフロッピー</translation>
    </message>
    <message>
        <source>Super Square-1</source>
        <translation>スーパースクエア1</translation>
    </message>
    <message>
        <source>Bicube</source>
        <translation>バイキューブ</translation>
    </message>
    <message>
        <source>Bandaged Square-1</source>
        <translation>バンデージ スクエア1</translation>
    </message>
    <message>
        <source>%1 relay</source>
        <extracomment>A relay of several puzzles solved in one go; %1 names them (&quot;2-4&quot;: 2x2x2 to 4x4x4).</extracomment>
        <translation>%1 リレー</translation>
    </message>
    <message>
        <source>%1 With Feet</source>
        <translation>%1 足</translation>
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
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>1 solve, a DNF</source>
        <translation>ソルブ 1 回、DNF</translation>
    </message>
    <message numerus="yes">
        <source>%n solves, all DNF</source>
        <translation>
            <numerusform>ソルブ %n 回、すべて DNF</numerusform>
        </translation>
    </message>
    <message>
        <source>Print every figure of every set to standard output as one JSON document and exit.</source>
        <translation>各セットのすべての数値を 1 つの JSON 文書として標準出力に出力して終了します。</translation>
    </message>
    <message>
        <source>seconds or clock</source>
        <extracomment>The words stay as they are: they are the option&apos;s values.</extracomment>
        <translation>seconds または clock</translation>
    </message>
    <message>
        <source>--json and --print-stats both print to standard output: choose one</source>
        <translation>--json と --print-stats はどちらも標準出力に書き出します。どちらか一方を選んでください</translation>
    </message>
    <message numerus="yes">
        <source>Phases left out: %n</source>
        <extracomment>Phases of solves (Cross, F2L...) whose recorded times cannot be true.</extracomment>
        <translation>
            <numerusform>除外したフェーズ：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tamberlune: how times are written could not be stored in %1: %2</source>
        <translation>Tamberlune：タイムの書き方を %1 に保存できませんでした：%2</translation>
    </message>
    <message>
        <source>Clock Times (1:16.16)</source>
        <extracomment>A check item of the chart menu: times of a minute or more written as timers write them, such as 1:16.16 for 76.16 seconds.</extracomment>
        <translation>分表記（1:16.16）</translation>
    </message>
    <message>
        <source>Last %1</source>
        <extracomment>In the &quot;Solves&quot; menu: the most recent solves of each set; %1 is how many (100 or 1 000), written as the language groups counts.</extracomment>
        <translation>直近 %1</translation>
    </message>
    <message>
        <source>Last %1 against the %1 Before</source>
        <extracomment>In the &quot;Compare&quot; menu: the most recent solves against as many before them; %1 is how many (100 or 1 000), written as the language groups counts.</extracomment>
        <translation>直近 %1 とその前の %1</translation>
    </message>
    <message>
        <source>Mean %1</source>
        <extracomment>The plain mean of every shown average; %1 is an average&apos;s name such as ao5, which stays as it is (&quot;Mean ao5&quot; beside &quot;Average ao5&quot;, the trimmed one).</extracomment>
        <translation>平均値 %1</translation>
    </message>
    <message>
        <source>How times are written: seconds, or clock for 1:16.16 from a minute on (default seconds).</source>
        <extracomment>The words &quot;seconds&quot; and &quot;clock&quot; stay as they are: they are the option&apos;s values.</extracomment>
        <translation>タイムの書き方：seconds、または 1 分以上を 1:16.16 と書く clock（既定値 seconds）。</translation>
    </message>
    <message>
        <source>The caption is shortened to fit the chart.</source>
        <translation>キャプションはグラフに収まるよう短縮されています。</translation>
    </message>
    <message>
        <source>The Trim slider, 1 to 1000 (default 1000), or fit: the axis ends past the bulk of the solves, short of slow outliers.</source>
        <translation>「トリム」スライダー、1～1000（既定値 1000）、または fit：軸はソルブの大半を過ぎたところで終わり、遅い外れ値は含みません。</translation>
    </message>
    <message>
        <source>fit or a whole number from 1 to 1000</source>
        <extracomment>&quot;fit&quot; is the option&apos;s value and stays as it is.</extracomment>
        <translation>fit または 1～1000 の整数</translation>
    </message>
    <message>
        <source>--output: nothing to draw: no set holds a valid %1</source>
        <translation>--output：描画するものがありません：有効な %1 を持つセットがありません</translation>
    </message>
    <message>
        <source>Too few solves in the foreground (%1): this comparison needs at least %2.</source>
        <extracomment>Why a comparison is greyed out: %1 is the foreground&apos;s solves, %2 those it needs.</extracomment>
        <translation>前景のソルブが少なすぎます（%1）。この比較には %2 以上必要です。</translation>
    </message>
    <message>
        <source>The foreground holds no solves in the month before its latest solve&apos;s month.</source>
        <translation>前景には、最新のソルブの月の前月のソルブがありません。</translation>
    </message>
    <message>
        <source>%1: too few solves in %2 (%3): it needs at least %4</source>
        <extracomment>%1 is the option as given, %2 the file, %3 its solves, %4 those the comparison needs.</extracomment>
        <translation>%1：%2 のソルブが少なすぎます（%3）。%4 以上必要です</translation>
    </message>
    <message>
        <source>--compare month: %1 holds no solves in the month before its latest solve&apos;s</source>
        <translation>--compare month：%1 には、最新のソルブの月の前月のソルブがありません</translation>
    </message>
    <message>
        <source>a solve number from 1 to %1, or a date from %2 to %3 written YYYY-MM-DD</source>
        <extracomment>What a field of the Range dialog takes: %1 the last solve number, %2 and %3 dates.</extracomment>
        <translation>1～%1 のソルブ番号、または %2～%3 の YYYY-MM-DD 形式の日付</translation>
    </message>
    <message>
        <source>a solve number from 1 to %1</source>
        <extracomment>What a field of the Range dialog takes when no solve has a date.</extracomment>
        <translation>1～%1 のソルブ番号</translation>
    </message>
    <message>
        <source>“%1” is not %2.</source>
        <extracomment>%1 is what was typed, %2 what the field takes.</extracomment>
        <translation>「%1」は%2ではありません。</translation>
    </message>
    <message>
        <source>There is no solve %1: the numbers run from 1 to %2.</source>
        <translation>ソルブ %1 はありません。番号は 1～%2 です。</translation>
    </message>
    <message>
        <source>These solves have no dates: give solve numbers.</source>
        <translation>これらのソルブには日付がありません。ソルブ番号を入力してください。</translation>
    </message>
    <message>
        <source>No solves yet.</source>
        <translation>まだソルブがありません。</translation>
    </message>
    <message>
        <source>Solves 1 to %1</source>
        <extracomment>The solve numbers the Range dialog can take.</extracomment>
        <translation>ソルブ 1～%1</translation>
    </message>
    <message>
        <source>%1; no dates.</source>
        <extracomment>%1 is &quot;Solves 1 to 3,000&quot;.</extracomment>
        <translation>%1、日付なし。</translation>
    </message>
    <message>
        <source>%1; dates %2 to %3.</source>
        <extracomment>%1 is &quot;Solves 1 to 3,000&quot;, %2 and %3 the first and last day with a solve.</extracomment>
        <translation>%1、日付 %2～%3。</translation>
    </message>
    <message>
        <source>Give the first solve, the last, or both.</source>
        <translation>最初のソルブ、最後のソルブ、またはその両方を入力してください。</translation>
    </message>
    <message>
        <source>From comes after To.</source>
        <translation>「開始」が「終了」より後になっています。</translation>
    </message>
    <message>
        <source>No solve lies in that range: the dates run from %1 to %2.</source>
        <translation>その範囲にソルブはありません。日付は %1～%2 です。</translation>
    </message>
    <message>
        <source>Fit to the Solves</source>
        <extracomment>Sets Trim so that the axis ends just past most solves, short of the slow outliers.</extracomment>
        <translation>ソルブに合わせる</translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <extracomment>Read by screen readers: %1 is the chart&apos;s caption (&quot;Last 100 solves&quot;, &quot;Newer: solves 121–240; Older: solves 1–120&quot;).</extracomment>
        <translation>表示中：%1。</translation>
    </message>
    <message>
        <source>Singles</source>
        <extracomment>In the caption of a chart whose two sets show different figures: each solve&apos;s own time.</extracomment>
        <translation>シングル</translation>
    </message>
    <message>
        <source>Solves %1–%2</source>
        <extracomment>The caption of a chart of a range of solves: the first and last solve&apos;s numbers.</extracomment>
        <translation>ソルブ %1～%2</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <extracomment>The caption of a chart of a range of solves given by a solve number and a date.</extracomment>
        <translation>%1～%2</translation>
    </message>
    <message>
        <source>solve %1</source>
        <extracomment>A part of a comparison that holds one solve: its number.</extracomment>
        <translation>ソルブ %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>The caption of a chart of the solves from a date on.</extracomment>
        <translation>%1 以降</translation>
    </message>
    <message>
        <source>From solve %1</source>
        <extracomment>The caption of a chart of the solves from a solve number on.</extracomment>
        <translation>ソルブ %1 以降</translation>
    </message>
    <message>
        <source>Up to %1</source>
        <extracomment>The caption of a chart of the solves up to a date.</extracomment>
        <translation>%1 まで</translation>
    </message>
    <message>
        <source>Solves 1–%1</source>
        <extracomment>The caption of a chart of the first solves, up to a solve number.</extracomment>
        <translation>ソルブ 1～%1</translation>
    </message>
    <message>
        <source>The last solve</source>
        <extracomment>The caption of a chart of the one latest solve.</extracomment>
        <translation>最新のソルブ</translation>
    </message>
    <message numerus="yes">
        <source>Last %n solves</source>
        <translation>
            <numerusform>直近 %n ソルブ</numerusform>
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
        <translation>ソルブ %1～%2</translation>
    </message>
    <message>
        <source>Newer: %1</source>
        <translation>新しい方：%1</translation>
    </message>
    <message>
        <source>Older: %1</source>
        <extracomment>The caption&apos;s line for the older part of a comparison, drawn behind.</extracomment>
        <translation>古い方：%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 % (%2 of %3 attempts)</source>
        <extracomment>A share of every attempt at or under a time, DNFs counted: &quot;63.2 % (1,480 of 2,345 attempts)&quot;.</extracomment>
        <translation>
            <numerusform>%1%（%3 回中 %2 回）</numerusform>
        </translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels, at most 30000 a side and 100,000,000 in all (the chart area&apos;s size in a new window).</source>
        <translation>グラフのサイズ（ピクセル）。1 辺最大 30000、合計最大 1 億ピクセル（新しいウィンドウでのグラフ領域のサイズ）。</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is too large: at most %3</source>
        <translation>--%1：「%2」は大きすぎます。最大 %3 です</translation>
    </message>
    <message>
        <source>--phase: the phase is empty; give total, a phase&apos;s number or its name</source>
        <translation>--phase：フェーズが空です。total、フェーズの番号、またはその名前を指定してください</translation>
    </message>
    <message>
        <source>The unfinished read of %1 for the foreground was given up for this one.</source>
        <translation>前景用の %1 の読み込みは完了前に中止され、こちらが優先されました。</translation>
    </message>
    <message>
        <source>The unfinished read of %1 for the background was given up for this one.</source>
        <translation>背景用の %1 の読み込みは完了前に中止され、こちらが優先されました。</translation>
    </message>
    <message>
        <source>Still reading %1 for the foreground.</source>
        <translation>前景用の %1 をまだ読み込んでいます。</translation>
    </message>
    <message>
        <source>Still reading %1 for the background.</source>
        <translation>背景用の %1 をまだ読み込んでいます。</translation>
    </message>
    <message>
        <source>--from %1 comes after --to %2, so no solve is between them.</source>
        <translation>--from %1 が --to %2 より後なので、その間にソルブはありません。</translation>
    </message>
    <message numerus="yes">
        <source>--from %1 is past the last solve: there are %n.</source>
        <translation>
            <numerusform>--from %1 は最後のソルブより後です。ソルブは全部で %n 回です。</numerusform>
        </translation>
    </message>
    <message>
        <source>No solve has a date, so a range of dates holds none of them.</source>
        <translation>日付のあるソルブがないため、日付の範囲にはどのソルブも入りません。</translation>
    </message>
    <message>
        <source>No solve is dated in that range.</source>
        <translation>その日付の範囲にソルブはありません。</translation>
    </message>
    <message>
        <source>No solve is in that range.</source>
        <translation>その範囲にソルブはありません。</translation>
    </message>
    <message>
        <source>The settings file is a folder.</source>
        <translation>設定ファイルがフォルダーになっています。</translation>
    </message>
    <message>
        <source>The settings file is a device, a pipe or a socket.</source>
        <translation>設定ファイルがデバイス、パイプ、ソケットのいずれかになっています。</translation>
    </message>
    <message>
        <source>The settings file cannot be read: %1</source>
        <translation>設定ファイルを読み込めません：%1</translation>
    </message>
    <message>
        <source>Tamberlune: the settings in %1 are not read or stored. %2</source>
        <translation>Tamberlune：%1 の設定は読み込みも保存もされません。%2</translation>
    </message>
    <message>
        <source>No set holds a solve there, so the chart stays as it was.</source>
        <translation>そこにソルブがあるセットがないため、グラフはそのままです。</translation>
    </message>
    <message>
        <source>No set holds a solve in the chosen range of solves.</source>
        <translation>選んだソルブの範囲にソルブがあるセットはありません。</translation>
    </message>
    <message>
        <source>No set holds a valid %1 (too few solves, or only DNF averages), so the chart stays as it was.</source>
        <extracomment>%1 is an average&apos;s name, such as ao12.</extracomment>
        <translation>有効な %1 を持つセットがないため（ソルブが少なすぎるか、DNF の平均しかありません）、グラフはそのままです。</translation>
    </message>
    <message>
        <source>No set holds a valid %1 among the chosen solves (too few solves, or only DNF averages).</source>
        <translation>選んだソルブの中に有効な %1 を持つセットがありません（ソルブが少なすぎるか、DNF の平均しかありません）。</translation>
    </message>
    <message>
        <source>This is a file of solves read in this run; nothing was written.</source>
        <translation>これはこの実行で読み込んだソルブのファイルです。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>Show how each set changed over time (%1): one curve a group, one block of figures a group.</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>各セットが時間とともにどう変わったかを示します（%1）：グループごとに曲線と数値のブロックを一つずつ。</translation>
    </message>
    <message>
        <source>--by cannot be combined with --compare</source>
        <translation>--by は --compare と同時に使えません</translation>
    </message>
    <message>
        <source>Longest streak ≤ %1: %2 (current %3)</source>
        <extracomment>A run of solves in a row at or under the target, as cubers count one.</extracomment>
        <translation>最長連続 ≤ %1：%2（現在 %3）</translation>
    </message>
    <message>
        <source>--by %1: %2 holds no dated solves</source>
        <translation>--by %1：%2 には日付のあるソルブがありません</translation>
    </message>
    <message numerus="yes">
        <source>--by %1: %2 holds %n solves without a date; group them by count, as --by 100</source>
        <translation>
            <numerusform>--by %1：%2 には日付のない %n ソルブがあります。回数でまとめてください（例：--by 100）</numerusform>
        </translation>
    </message>
    <message>
        <source>Week %1, %2</source>
        <extracomment>An ISO week of solves on the progress chart: %1 its number, %2 its year.</extracomment>
        <translation>%2 年第 %1 週</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <extracomment>A run of solves on the progress chart by solve number: &quot;101–200&quot;.</extracomment>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n groups with fewer than 5 solves shown as dots</source>
        <translation>
            <numerusform>ソルブ5回未満のグループ %n 個を点で表示</numerusform>
        </translation>
    </message>
    <message>
        <source>Every second group shown: enlarge the chart for all</source>
        <translation>グループを一つおきに表示：すべて表示するにはグラフを拡大してください</translation>
    </message>
    <message numerus="yes">
        <source>Too small for %n groups: enlarge the chart</source>
        <translation>
            <numerusform>%n 個のグループには小さすぎます：グラフを拡大してください</numerusform>
        </translation>
    </message>
    <message>
        <source>Tamberlune: how the solves are grouped to show progress could not be stored in %1: %2</source>
        <translation>Tamberlune：上達を示すためのソルブのまとめ方を %1 に保存できませんでした：%2</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>A submenu of the chart: draws each set&apos;s distribution group by group (month by month, say), stacked, to show how the times change.</extracomment>
        <translation>上達</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>In the &quot;Progress&quot; menu: the usual chart, not split into groups.</extracomment>
        <translation>オフ</translation>
    </message>
    <message>
        <source>By Month</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each calendar month.</extracomment>
        <translation>月ごと</translation>
    </message>
    <message>
        <source>By Week</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each week, Monday to Sunday.</extracomment>
        <translation>週ごと</translation>
    </message>
    <message>
        <source>Every %1 Solves</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each run of %1 solves in solve order; %1 is 100 or 1 000, written as the language groups counts.</extracomment>
        <translation>%1 ソルブごと</translation>
    </message>
    <message>
        <source>No solve of these sets has a date.</source>
        <extracomment>A tool tip of &quot;By Month&quot; and &quot;By Week&quot; when they cannot be chosen.</extracomment>
        <translation>これらのセットのソルブにはどれも日付がありません。</translation>
    </message>
    <message numerus="yes">
        <source>A progress chart of %n groups, the oldest at the top.</source>
        <extracomment>Read by screen readers: the chart shows one stacked curve per group of solves.</extracomment>
        <translation>
            <numerusform>%n グループの上達グラフ（最も古いものが一番上）。</numerusform>
        </translation>
    </message>
    <message>
        <source>By month</source>
        <extracomment>The caption of the progress chart: one ridge for each calendar month.</extracomment>
        <translation>月ごと</translation>
    </message>
    <message>
        <source>By week</source>
        <extracomment>The caption of the progress chart: one ridge for each week.</extracomment>
        <translation>週ごと</translation>
    </message>
    <message>
        <source>Every %1 solves</source>
        <extracomment>The caption of the progress chart: one ridge for each run of %1 solves (100 or 1 000, written as the language groups counts).</extracomment>
        <translation>%1 ソルブごと</translation>
    </message>
    <message>
        <source>Longest streak ≤ %1</source>
        <extracomment>Session Details: the most attempts in a row at or under the target (%1, a time); a DNF ends a run.</extracomment>
        <translation>最長連続 ≤ %1</translation>
    </message>
    <message>
        <source>Current streak</source>
        <extracomment>Session Details: the attempts in a row at or under the target up to the last one.</extracomment>
        <translation>現在の連続</translation>
    </message>
    <message>
        <source>Streak %1 · now %2</source>
        <extracomment>Under a set&apos;s share in the target&apos;s label: the longest run of solves in a row at or under the target (%1) and the run up to the last solve (%2). Keep it short.</extracomment>
        <translation>連続 %1・現在 %2</translation>
    </message>
</context>
</TS>
