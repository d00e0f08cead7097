<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
        <translation>尚未粘贴任何成绩。</translation>
    </message>
    <message>
        <source>Solve time distribution chart</source>
        <translation>复原时间分布图</translation>
    </message>
    <message>
        <source>Choose the main chart color</source>
        <translation>选择图表主颜色</translation>
    </message>
    <message>
        <source>Choose the secondary chart color</source>
        <translation>选择图表次颜色</translation>
    </message>
    <message>
        <source>Tamberlune</source>
        <translation>Tamberlune</translation>
    </message>
    <message>
        <source>Chart Title</source>
        <translation>图表标题</translation>
    </message>
    <message>
        <source>Detail</source>
        <extracomment>The slider&apos;s label: how finely the curve follows the single times, from a smooth hill to a spike per solve. A level, not a &quot;Details&quot; button.</extracomment>
        <translation>细节程度</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>The slider&apos;s label: cuts the slowest times (outliers) off the chart. A verb or noun for cutting off, the same word as in the slider&apos;s tool tip.</extracomment>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Trim slow results:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Remove outliers on the slow end of the distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;裁剪慢成绩：&lt;/span&gt;&lt;/p&gt;&lt;p&gt;去掉分布慢端的离群值&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Computes typical statistics on the distributions. The MoXAO5 splits the data sequentially and computes strict AO5 values, and then averages them together.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;计算各分布的常用统计量。MoXAO5 将数据按顺序分组，计算严格的 AO5 值，然后取它们的平均。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Stats</source>
        <translation>显示统计</translation>
    </message>
    <message>
        <source>Paste data</source>
        <translation>粘贴数据</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change color of the foreground distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;更改前景分布的颜色&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Quartiles</source>
        <translation>四分位数</translation>
    </message>
    <message>
        <source>Paste 2nd Data</source>
        <extracomment>Pastes the second data set: a set of solve times drawn behind the first for comparison. Write &quot;2nd&quot; the way every other text of the language does.</extracomment>
        <translation>粘贴第二组数据</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change color of the background distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;更改背景分布的颜色&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copy current screenshot to clipboard. Then paste it in your favorite software, discord, or other digital content processor that accepts images. Note: data is raster and depends on the resolution of the current screen and window size.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;将当前图像复制到剪贴板，然后粘贴到你喜欢的软件、Discord 或其他接受图片的程序中。注意：图像为位图，取决于当前屏幕的分辨率和窗口大小。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save current image to disk. Note that size is dependent on screen resolution and window size.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;将当前图像保存到磁盘。注意：尺寸取决于屏幕分辨率和窗口大小。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最差</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中位数</translation>
    </message>
    <message>
        <source>MoXAo5</source>
        <translation>MoXAo5</translation>
    </message>
    <message>
        <source>Save chart to disk</source>
        <translation>将图表保存到磁盘</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1:
%2</source>
        <translation>无法将图表保存到 %1：
%2</translation>
    </message>
    <message>
        <source>Draw the chart into FILE (.png, .svg or .pdf) and exit.</source>
        <translation>将图表绘制到 FILE（.png、.svg 或 .pdf）并退出。</translation>
    </message>
    <message>
        <source>Print the statistics panel&apos;s rows to standard output and exit.</source>
        <translation>将统计面板的各行输出到标准输出并退出。</translation>
    </message>
    <message>
        <source>The chart&apos;s title (none unless given).</source>
        <translation>图表标题（默认无标题）。</translation>
    </message>
    <message>
        <source>Leave the statistics panel out of the chart.</source>
        <translation>图表中不包含统计面板。</translation>
    </message>
    <message>
        <source>The session to read from the first file, by name or number.</source>
        <extracomment>A session as cubing timers name it: one named list of solves in the timer&apos;s file, such as one per puzzle. &quot;session&quot; in the option name stays English.</extracomment>
        <translation>从第一个文件读取的分组，按名称或编号指定。</translation>
    </message>
    <message>
        <source>The session to read from the second file.</source>
        <translation>从第二个文件读取的分组。</translation>
    </message>
    <message>
        <source>Charts the distribution of solve times. Without --output, --print-stats or --json the window opens, with the files loaded.</source>
        <translation>绘制复原时间的分布图。未指定 --output、--print-stats 或 --json 时，将打开窗口并载入这些文件。</translation>
    </message>
    <message>
        <source>Solve times: a file, or - for standard input.</source>
        <translation>复原成绩：一个文件，或用 - 表示标准输入。</translation>
    </message>
    <message>
        <source>The second data set, drawn behind the first.</source>
        <translation>第二组数据，绘制在第一组后面。</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not %3</source>
        <translation>--%1：“%2”不是%3</translation>
    </message>
    <message>
        <source>standard input (-) can be read only once</source>
        <translation>标准输入（-）只能读取一次</translation>
    </message>
    <message>
        <source>a data file name is empty</source>
        <translation>数据文件名为空</translation>
    </message>
    <message>
        <source>--session needs a data file</source>
        <translation>--session 需要一个数据文件</translation>
    </message>
    <message>
        <source>--second-session needs a second data file</source>
        <translation>--second-session 需要第二个数据文件</translation>
    </message>
    <message>
        <source>--%1 needs --output or --print-stats</source>
        <translation>--%1 需要配合 --output 或 --print-stats 使用</translation>
    </message>
    <message>
        <source>no data file given (a file, or - for standard input)</source>
        <translation>未指定数据文件（一个文件，或用 - 表示标准输入）</translation>
    </message>
    <message>
        <source>--output: the file name is empty</source>
        <translation>--output：文件名为空</translation>
    </message>
    <message>
        <source>--output: &quot;%1&quot; does not end in .png, .svg or .pdf</source>
        <translation>--output：“%1”的扩展名不是 .png、.svg 或 .pdf</translation>
    </message>
    <message>
        <source>a whole number from 0 to 999</source>
        <translation>介于 0 到 999 之间的整数</translation>
    </message>
    <message>
        <source>main, second, both or none</source>
        <translation>以下之一：main、second、both、none</translation>
    </message>
    <message>
        <source>a colour written #RRGGBB</source>
        <translation>格式为 #RRGGBB 的颜色</translation>
    </message>
    <message>
        <source>a number above 0 and at most 16</source>
        <translation>大于 0 且不超过 16 的数</translation>
    </message>
    <message>
        <source>a size written WIDTHxHEIGHT, such as 800x400</source>
        <translation>格式为 宽x高 的尺寸（如 800x400）</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>标准输入</translation>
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
        <translation>%1：不包含复原成绩</translation>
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
        <translation>PNG 图像 (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>SVG 图像 (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>无法写入文件。</translation>
    </message>
    <message>
        <source>The chart has no area to draw.</source>
        <translation>图表没有可绘制的区域。</translation>
    </message>
    <message>
        <source>The chart could not be drawn.</source>
        <translation>无法绘制图表。</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>复制图像</translation>
    </message>
    <message>
        <source>Copy Image at 2×</source>
        <translation>以 2× 尺寸复制图像</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>另存为…</translation>
    </message>
    <message>
        <source>Save at 2×…</source>
        <translation>以 2× 尺寸保存…</translation>
    </message>
    <message>
        <source>CubeTime JSON</source>
        <translation>CubeTime JSON</translation>
    </message>
    <message>
        <source>csTimer backup</source>
        <translation>csTimer 备份</translation>
    </message>
    <message>
        <source>CubeDesk data export</source>
        <translation>CubeDesk 数据导出</translation>
    </message>
    <message>
        <source>This is a database file (DCTimer), not a file of solve times this program reads.</source>
        <translation>这是数据库文件（DCTimer），不是本程序可读取的复原成绩文件。</translation>
    </message>
    <message>
        <source>This is a binary file, not a text of solve times.</source>
        <translation>这是二进制文件，不是复原成绩文本。</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>无法读取文件：%1。</translation>
    </message>
    <message>
        <source>Standard input cannot be read.</source>
        <translation>无法读取标准输入。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>这是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>The file is larger than 1 GiB.</source>
        <translation>文件大于 1 GiB。</translation>
    </message>
    <message>
        <source>The file holds no set of solves.</source>
        <extracomment>A set of solves is one list of times in a timer&apos;s file (a session, an event); use the same word as for the chart&apos;s two data sets.</extracomment>
        <translation>该文件不包含任何成绩组。</translation>
    </message>
    <message>
        <source>No set is called &quot;%1&quot;; the file holds:</source>
        <translation>没有名为“%1”的成绩组；该文件包含：</translation>
    </message>
    <message>
        <source>1 solve</source>
        <translation>1 次复原</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The caption of a chart of the solves between two dates.
----------
A part of a comparison by month: the first and last day it holds solves of.
----------
The days of a set&apos;s first and last solve.</extracomment>
        <translation>%1 至 %2</translation>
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
        <translation>Cubic Timer 备份</translation>
    </message>
    <message>
        <source>Twisty Timer backup</source>
        <translation>Twisty Timer 备份</translation>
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
        <translation>表格</translation>
    </message>
    <message>
        <source>csTimer statistics</source>
        <translation>csTimer 统计</translation>
    </message>
    <message>
        <source>CubeTime text</source>
        <translation>CubeTime 文本</translation>
    </message>
    <message>
        <source>CubeDesk text</source>
        <translation>CubeDesk 文本</translation>
    </message>
    <message>
        <source>Cubic Timer export</source>
        <translation>Cubic Timer 导出</translation>
    </message>
    <message>
        <source>Twisty Timer export</source>
        <translation>Twisty Timer 导出</translation>
    </message>
    <message>
        <source>DCTimer export</source>
        <translation>DCTimer 导出</translation>
    </message>
    <message>
        <source>Plain list</source>
        <translation>简单列表</translation>
    </message>
    <message>
        <source>Target %1.</source>
        <translation>目标 %1。</translation>
    </message>
    <message>
        <source>%1: %2 at or below it.</source>
        <extracomment>Read by screen readers after &quot;Target %1.&quot;. %1 is &quot;Foreground&quot; or &quot;Background&quot;, %2 the share of its solves at or below the target time, as &quot;42.9 % (3 of 7)&quot;; &quot;it&quot; is the target time.</extracomment>
        <translation>%1：%2 不超过该时间。</translation>
    </message>
    <message>
        <source>A goal time in seconds, drawn as a line with each set&apos;s share at or below it; --print-stats prints the shares too.</source>
        <translation>以秒为单位的目标时间，画成一条线，并标出各组不超过该时间的比例；--print-stats 也会输出这些比例。</translation>
    </message>
    <message>
        <source>a number of seconds above 0</source>
        <translation>大于 0 的秒数</translation>
    </message>
    <message>
        <source>≤ %1: %2</source>
        <translation>≤ %1：%2</translation>
    </message>
    <message>
        <source>Set Target Time</source>
        <translation>设置目标时间</translation>
    </message>
    <message>
        <source>Target time in seconds:</source>
        <translation>目标时间（秒）：</translation>
    </message>
    <message>
        <source>Set Target Time…</source>
        <extracomment>&quot;Set&quot; is the verb: asks for a goal time and draws it as a line on the chart.</extracomment>
        <translation>设置目标时间…</translation>
    </message>
    <message>
        <source>Remove Target Line</source>
        <translation>移除目标线</translation>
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
        <translation>目标 %1</translation>
    </message>
    <message>
        <source>Choose a set of solves</source>
        <translation>选择一个成绩组</translation>
    </message>
    <message>
        <source>Timer files (*.txt *.csv *.tsv *.json);;All files (*)</source>
        <translation>计时器文件 (*.txt *.csv *.tsv *.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>No solve times found: the set is now empty.</source>
        <translation>未找到成绩：该组现在为空。</translation>
    </message>
    <message numerus="yes">
        <source>DNF left out: %n</source>
        <translation>
            <numerusform>已略去 DNF：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Entries skipped: %n</source>
        <translation>
            <numerusform>已跳过条目：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no text or file.</source>
        <translation>剪贴板中没有文本或文件。</translation>
    </message>
    <message>
        <source>Open data</source>
        <translation>打开数据</translation>
    </message>
    <message>
        <source>Open 2nd data</source>
        <translation>打开第二组数据</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>无法读取“%1”。</translation>
    </message>
    <message>
        <source>The text cannot be read.</source>
        <translation>无法读取该文本。</translation>
    </message>
    <message>
        <source>Nothing loaded</source>
        <translation>未载入任何内容</translation>
    </message>
    <message>
        <source>%1
%2
Both data sets are as they were.</source>
        <translation>%1
%2
两组数据均保持不变。</translation>
    </message>
    <message numerus="yes">
        <source>Solves read: %n</source>
        <translation>
            <numerusform>已读取成绩：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>The title is shortened to fit the chart.</source>
        <translation>标题已缩短以适应图表。</translation>
    </message>
    <message>
        <source>The target&apos;s label shows the shares without counts.</source>
        <translation>目标标签只显示比例，不显示数量。</translation>
    </message>
    <message>
        <source>The target&apos;s label is left out.</source>
        <translation>目标标签已省略。</translation>
    </message>
    <message>
        <source>The statistics panel is left out.</source>
        <translation>统计面板已省略。</translation>
    </message>
    <message>
        <source>The foreground&apos;s quartile labels are left out.</source>
        <translation>前景的四分位数标签已省略。</translation>
    </message>
    <message>
        <source>The background&apos;s quartile labels are left out.</source>
        <translation>背景的四分位数标签已省略。</translation>
    </message>
    <message>
        <source>Too small for everything:</source>
        <extracomment>Read by screen readers before the list of what the chart left out.</extracomment>
        <translation>空间不足以显示全部内容：</translation>
    </message>
    <message>
        <source>Paste times, drop a timer&apos;s file here, or press Ctrl+O</source>
        <translation>粘贴成绩、将计时器的文件拖到此处，或按 Ctrl+O</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Times read as milliseconds</source>
        <translation>时间按毫秒读取</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>魔表</translation>
    </message>
    <message>
        <source>Megaminx</source>
        <translation>五魔方</translation>
    </message>
    <message>
        <source>Pyraminx</source>
        <translation>金字塔</translation>
    </message>
    <message>
        <source>Skewb</source>
        <translation>斜转</translation>
    </message>
    <message>
        <source>Square-1</source>
        <translation>SQ1</translation>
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
        <translation>镜面魔方</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>%1 One-Handed</source>
        <translation>%1 单手</translation>
    </message>
    <message>
        <source>%1 Blindfolded</source>
        <translation>%1 盲拧</translation>
    </message>
    <message>
        <source>%1 Fewest Moves</source>
        <translation>%1 最少步</translation>
    </message>
    <message>
        <source>%1 Multi-Blind</source>
        <translation>%1 多盲</translation>
    </message>
    <message>
        <source>This is an OpenDocument spreadsheet: save it as CSV and open that.</source>
        <translation>这是 OpenDocument 电子表格：请另存为 CSV 后打开该文件。</translation>
    </message>
    <message>
        <source>This is an Excel workbook: save it as CSV and open that.</source>
        <translation>这是 Excel 工作簿：请另存为 CSV 后打开该文件。</translation>
    </message>
    <message>
        <source>This is a Numbers spreadsheet: export it as CSV and open that.</source>
        <translation>这是 Numbers 电子表格：请导出为 CSV 后打开该文件。</translation>
    </message>
    <message>
        <source>Several sets are called &quot;%1&quot;; choose one by its number:</source>
        <translation>有多个成绩组名为“%1”；请按编号选择一个：</translation>
    </message>
    <message>
        <source>This file is a %1 with no solves.</source>
        <translation>该文件（%1）不含任何复原成绩。</translation>
    </message>
    <message>
        <source>a comma or a closing bracket is missing</source>
        <translation>缺少逗号或右括号</translation>
    </message>
    <message>
        <source>a comma or colon is missing</source>
        <translation>缺少逗号或冒号</translation>
    </message>
    <message>
        <source>a text in quotes is not closed or not valid</source>
        <translation>引号内的文本未闭合或无效</translation>
    </message>
    <message>
        <source>more follows after the end of the JSON</source>
        <translation>JSON 结束后还有其他内容</translation>
    </message>
    <message>
        <source>it is nested too deeply or too large</source>
        <translation>嵌套过深或过大</translation>
    </message>
    <message>
        <source>a value is not valid</source>
        <translation>某个值无效</translation>
    </message>
    <message>
        <source>The JSON is broken.</source>
        <translation>JSON 无效。</translation>
    </message>
    <message>
        <source>The JSON is broken at line %1, column %2: %3.</source>
        <translation>JSON 在第 %1 行第 %2 列无效：%3。</translation>
    </message>
    <message>
        <source>Cubeast CSV</source>
        <translation>Cubeast CSV</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>无法写入标准输出：%1</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>写入失败</translation>
    </message>
    <message>
        <source>--size and --scale: the image would be %1x%2 pixels, less than 1 pixel a side</source>
        <translation>--size 和 --scale：图像将为 %1x%2 像素，每边不到 1 像素</translation>
    </message>
    <message>
        <source>unknown option: --%1</source>
        <translation>未知选项：--%1</translation>
    </message>
    <message>
        <source>--target: &quot;%1&quot; rounds to 0.00 s; the target is kept to the hundredth and has to be at least 0.01</source>
        <translation>--target：“%1”四舍五入为 0.00 s；目标精确到百分之一秒，至少为 0.01</translation>
    </message>
    <message>
        <source>--size: &quot;%1&quot; is too large: at most %2 pixels a side</source>
        <translation>--size：“%1”太大：每边最多 %2 像素</translation>
    </message>
    <message>
        <source>%1: standard input is closed</source>
        <translation>%1：标准输入已关闭</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln sets of solves. Type to find one by its name, event or number.</source>
        <translation>
            <numerusform>文件包含 %Ln 个成绩组。输入名称、项目或编号即可查找。</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Filter the sets</source>
        <translation>筛选成绩组</translation>
    </message>
    <message>
        <source>Sets of solves</source>
        <translation>成绩组</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>正在读取 %1…</translation>
    </message>
    <message>
        <source>Waiting for the data of %1…</source>
        <translation>正在等待 %1 的数据…</translation>
    </message>
    <message>
        <source>The name leads into a loop of symbolic links; nothing was written.</source>
        <translation>该名称陷入符号链接循环；未写入任何内容。</translation>
    </message>
    <message>
        <source>This is a folder, not a file; nothing was written.</source>
        <translation>这是文件夹，不是文件；未写入任何内容。</translation>
    </message>
    <message>
        <source>This is a device, a pipe or a socket, not a regular file; nothing was written.</source>
        <translation>这是设备、管道或套接字，不是普通文件；未写入任何内容。</translation>
    </message>
    <message>
        <source>The name leads into a loop of symbolic links.</source>
        <translation>该名称陷入符号链接循环。</translation>
    </message>
    <message>
        <source>A folder on the way to the file may not be searched (no permission).</source>
        <translation>没有权限访问通往该文件路径上的某个文件夹。</translation>
    </message>
    <message>
        <source>A part of the path is a file, not a folder.</source>
        <translation>路径的一部分是文件，不是文件夹。</translation>
    </message>
    <message numerus="yes">
        <source>Of them, times of 0 or less: %n</source>
        <translation>
            <numerusform>其中时间为 0 或更小：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>文件是空的。</translation>
    </message>
    <message>
        <source>The file holds no solve times.</source>
        <translation>文件中没有复原成绩。</translation>
    </message>
    <message>
        <source>This is binary data, not a text of solve times.</source>
        <translation>这是二进制数据，不是复原成绩文本。</translation>
    </message>
    <message>
        <source>This JSON is not a timer file this program reads (%1).</source>
        <translation>此 JSON 不是本程序可读取的计时器文件（%1）。</translation>
    </message>
    <message>
        <source>%1: 1 solve time, median %2 s.</source>
        <extracomment>Read by screen readers. %1 is &quot;Foreground&quot; or &quot;Background&quot; (the data set), %2 the median of its one solve time in seconds.</extracomment>
        <translation>%1：1 个复原成绩，中位数 %2 秒。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n solve times, median %2 s.</source>
        <translation>
            <numerusform>%1：%n 个复原成绩，中位数 %2 秒。</numerusform>
        </translation>
    </message>
    <message>
        <source>--size and --scale: %1x%2 pixels is more than an image can hold here (at most %3 a side, %L4 pixels in all)</source>
        <translation>--size 和 --scale：%1x%2 像素超出了此处图像所能容纳的大小（每边最多 %3，总计最多 %L4 像素）</translation>
    </message>
    <message>
        <source>The text holds no set of solves.</source>
        <translation>文本中没有任何成绩组。</translation>
    </message>
    <message>
        <source>The folder of the settings file cannot be created.</source>
        <translation>无法创建设置文件所在的文件夹。</translation>
    </message>
    <message>
        <source>The settings file&apos;s lock file is in use or cannot be removed.</source>
        <translation>设置文件的锁文件正被占用或无法删除。</translation>
    </message>
    <message>
        <source>The settings file&apos;s lock file cannot be created.</source>
        <translation>无法创建设置文件的锁文件。</translation>
    </message>
    <message>
        <source>The settings file cannot be written.</source>
        <translation>无法写入设置文件。</translation>
    </message>
    <message>
        <source>Tamberlune: the chart title could not be stored in %1. %2</source>
        <translation>Tamberlune：无法将图表标题保存到 %1。%2</translation>
    </message>
    <message>
        <source>Tamberlune: the target time could not be stored in %1. %2</source>
        <translation>Tamberlune：无法将目标时间保存到 %1。%2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The title drawn above the chart.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;显示在图表上方的标题。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Level of detail:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;A multiplier on the variance of the current samples, from which the Gaussian kernel of the density estimate is computed. In practice it narrows or widens the &amp;quot;width&amp;quot; of each data point, so the curve comes out sharper or smoother. &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;At one extreme every single time makes a spike of its own; at the other the curve is a formless blob. A value in between is the best way to &amp;quot;scout for structure&amp;quot; in the data. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;细节程度：&lt;/span&gt;&lt;/p&gt;&lt;p&gt;当前样本方差的乘数，密度估计的高斯核由它算出。实际上，它会收窄或放宽每个数据点的“宽度”，使曲线更尖锐或更平滑。 &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;在一个极端，每个成绩都会形成单独的尖峰；在另一个极端，曲线只是一团没有形状的色块。取中间的值，是在数据中“寻找结构”的最佳方式。 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Draws the 25%, 50% and 75% cumulative lines (the value is the share of the area under the curve, which adds up to 100%). At a high level of detail (very jagged lines and spikes) these lines are unreliable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;绘制 25%、50% 和 75% 累积线（数值是曲线下面积所占的比例，总和为 100%）。细节程度很高时（曲线非常参差、尖峰很多），这些线不太可靠。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n solves</source>
        <translation>
            <numerusform>%n 次复原</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The statistics panel shows %1 of its %n rows.</source>
        <extracomment>Read by screen readers. %n is how many rows the panel has, %1 how many of them fit.</extracomment>
        <translation>
            <numerusform>统计面板只显示 %n 行中的 %1 行。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n data files given; at most two can be charted.</source>
        <translation>
            <numerusform>指定了 %n 个数据文件；最多只能绘制两个。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Closes a list of sets cut short: %n more are not listed.</extracomment>
        <translation>
            <numerusform>还有 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n sets of solves; choose one:</source>
        <translation>
            <numerusform>该文件包含 %n 个成绩组，请选择一个：</numerusform>
        </translation>
    </message>
    <message>
        <source>What the second data set shows, when not what --show says.</source>
        <translation>第二组数据显示的内容（与 --show 不同时）。</translation>
    </message>
    <message>
        <source>One phase of each solve instead of its total: total, its number, or its name (such as Cross or F2L).</source>
        <translation>每次复原的某一阶段而非总时间：total、阶段编号或名称（如 Cross 或 F2L）。</translation>
    </message>
    <message>
        <source>Only the last N solves of each set.</source>
        <translation>每组只取最近 N 次复原。</translation>
    </message>
    <message>
        <source>Only the solves from this one on: a solve number, or a date written YYYY-MM-DD.</source>
        <translation>只取从此次起的复原：复原编号，或 YYYY-MM-DD 格式的日期。</translation>
    </message>
    <message>
        <source>Only the solves up to this one: a solve number or a date.</source>
        <translation>只取到此次为止的复原：复原编号或日期。</translation>
    </message>
    <message>
        <source>Compare one file with itself (%1): the newer part is drawn in front, the older behind.</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>将一个文件与自身比较（%1）：较新的部分画在前面，较旧的画在后面。</translation>
    </message>
    <message>
        <source>single, mo3, ao5, ao12, ao50 or ao100</source>
        <translation>single、mo3、ao5、ao12、ao50 或 ao100</translation>
    </message>
    <message>
        <source>--second-show needs a second data file</source>
        <translation>--second-show 需要第二个数据文件</translation>
    </message>
    <message>
        <source>a whole number from 1 up</source>
        <translation>从 1 起的整数</translation>
    </message>
    <message>
        <source>a solve number, or a date written YYYY-MM-DD</source>
        <translation>复原编号，或 YYYY-MM-DD 格式的日期</translation>
    </message>
    <message>
        <source>one of %1</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>%1 之一</translation>
    </message>
    <message>
        <source>--compare takes one data file, not two</source>
        <translation>--compare 只接受一个数据文件，不能两个</translation>
    </message>
    <message>
        <source>--compare cannot be combined with --last, --from or --to</source>
        <translation>--compare 不能与 --last、--from 或 --to 同时使用</translation>
    </message>
    <message>
        <source>--details needs --print-stats</source>
        <translation>--details 需要 --print-stats</translation>
    </message>
    <message>
        <source>--compare month: %1 holds no dated solves</source>
        <translation>--compare month：%1 中没有带日期的复原</translation>
    </message>
    <message>
        <source>--phase: %1 has no phase &quot;%2&quot;</source>
        <translation>--phase：%1 中没有阶段“%2”</translation>
    </message>
    <message>
        <source>Solves</source>
        <extracomment>The session&apos;s details: how many attempts it holds, DNFs included.</extracomment>
        <translation>复原次数</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The session&apos;s details: the plain mean of the valid singles.</extracomment>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Best %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>最佳 %1</translation>
    </message>
    <message>
        <source>Current %1</source>
        <extracomment>The session&apos;s details: the latest average; %1 is its name such as ao5.</extracomment>
        <translation>当前 %1</translation>
    </message>
    <message>
        <source>Session Details</source>
        <translation>分组详情</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the session&apos;s details as text.</extracomment>
        <translation>复制</translation>
    </message>
    <message>
        <source>Tamberlune: what the curves show could not be stored in %1: %2</source>
        <translation>Tamberlune：无法将曲线显示内容保存到 %1：%2</translation>
    </message>
    <message>
        <source>Range of Solves</source>
        <translation>复原范围</translation>
    </message>
    <message>
        <source>1, or YYYY-MM-DD</source>
        <extracomment>A solve number or a date; &quot;YYYY-MM-DD&quot; is the date&apos;s form and stays as it is.</extracomment>
        <translation>1 或 YYYY-MM-DD</translation>
    </message>
    <message>
        <source>From:</source>
        <extracomment>The first solve of a range of solves: a solve number or a date.</extracomment>
        <translation>起始：</translation>
    </message>
    <message>
        <source>To:</source>
        <extracomment>The last solve of a range of solves: a solve number or a date.</extracomment>
        <translation>结束：</translation>
    </message>
    <message>
        <source>no solves</source>
        <extracomment>What a data set holds after a comparison split the foreground.
----------
A set of solves in a timer&apos;s file that holds none.</extracomment>
        <translation>没有复原</translation>
    </message>
    <message numerus="yes">
        <source>solves %1–%2 (%n solves)</source>
        <extracomment>What a data set holds after a comparison: the first and last solve&apos;s numbers.</extracomment>
        <translation>
            <numerusform>第 %1–%2 次复原（%n 次复原）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <extracomment>%1 is what the set holds (&quot;solves 1–200 (200 solves)&quot;), %2 and %3 are dates.</extracomment>
        <translation>%1，%2 至 %3</translation>
    </message>
    <message>
        <source>Single</source>
        <extracomment>In the &quot;Show&quot; menu: each solve&apos;s own time, as against an average of several.</extracomment>
        <translation>单次</translation>
    </message>
    <message>
        <source>Phase</source>
        <extracomment>A submenu of the chart: which phase of each solve the curves show.</extracomment>
        <translation>阶段</translation>
    </message>
    <message>
        <source>Session Details…</source>
        <extracomment>Opens a small window with each set&apos;s count, mean, σ, best and current averages.</extracomment>
        <translation>分组详情…</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A submenu of the chart: what the curves are drawn from, singles or an average.</extracomment>
        <translation>显示</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>In the &quot;Solves&quot; menu: every solve of each set.</extracomment>
        <translation>全部</translation>
    </message>
    <message>
        <source>Range…</source>
        <extracomment>In the &quot;Solves&quot; menu: asks for the first and last solve, by number or date.</extracomment>
        <translation>范围…</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>A submenu of the chart: splits the foreground into a newer part (in front) and an older one (behind).</extracomment>
        <translation>比较</translation>
    </message>
    <message>
        <source>Second Half against First</source>
        <translation>后一半对比前一半</translation>
    </message>
    <message>
        <source>This Month against the One Before</source>
        <translation>本月对比上月</translation>
    </message>
    <message>
        <source>Foreground: %1. Background: %2.</source>
        <extracomment>The notice after a comparison; %1 and %2 say what each set now holds.</extracomment>
        <translation>前景：%1。背景：%2。</translation>
    </message>
    <message>
        <source>The foreground holds no dated solves to compare by month.</source>
        <translation>前景中没有可按月比较的带日期复原。</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>In the &quot;Phase&quot; menu: each solve&apos;s whole time, not one of its phases.</extracomment>
        <translation>总计</translation>
    </message>
    <message>
        <source>Phase %1</source>
        <extracomment>In the &quot;Phase&quot; menu, for a phase the file does not name.
----------
The caption of a chart of one phase the file does not name.</extracomment>
        <translation>阶段 %1</translation>
    </message>
    <message>
        <source>Last layer</source>
        <extracomment>In the &quot;Phase&quot; menu: the steps after the F2L slots, summed.</extracomment>
        <translation>顶层</translation>
    </message>
    <message>
        <source>Worst %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>最差 %1</translation>
    </message>
    <message>
        <source>Average %1</source>
        <extracomment>The panel&apos;s trimmed mean of the averages; %1 is an average&apos;s name such as ao5.</extracomment>
        <translation>平均 %1</translation>
    </message>
    <message>
        <source>Median %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>中位数 %1</translation>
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
        <translation>“细节程度”滑块，0 到 999（默认 500）。</translation>
    </message>
    <message>
        <source>Pixels of the image for each pixel of the chart (default 1).</source>
        <translation>图表每个像素对应的图像像素数（默认 1）。</translation>
    </message>
    <message>
        <source>Quartile markers of main, second, both or none (default main).</source>
        <extracomment>main, second, both, none stay as they are: they are the option&apos;s values.</extracomment>
        <translation>显示哪组数据的四分位数标记：第一组（main）、第二组（second）、两组（both）或都不显示（none）；默认 main。</translation>
    </message>
    <message>
        <source>The colour of the first data set (default #66CCFF).</source>
        <translation>第一组数据的颜色（默认 #66CCFF）。</translation>
    </message>
    <message>
        <source>The colour of the second data set (default #FF8200).</source>
        <translation>第二组数据的颜色（默认 #FF8200）。</translation>
    </message>
    <message>
        <source>What the curves and figures show: single, mo3, ao5, ao12, ao50 or ao100 (default single).</source>
        <extracomment>The words after the colon and the one after &quot;default&quot; stay as they are: they are the option&apos;s values.</extracomment>
        <translation>曲线和数据显示的内容：single、mo3、ao5、ao12、ao50 或 ao100（默认 single）。</translation>
    </message>
    <message>
        <source>With --print-stats: each set&apos;s solves, DNFs, mean, σ, best and current averages, one line each as &quot;Label: value&quot;, the labels in English.</source>
        <translation>配合 --print-stats：每组的复原次数、DNF、平均、σ、最佳与当前平均，每项一行，形如“标签：值”，标签为英文。</translation>
    </message>
    <message>
        <source>Solves</source>
        <comment>submenu</comment>
        <extracomment>A submenu of the chart: which of each set&apos;s solves the curves are drawn from. Not the count of solves in Session Details, which is a text of its own.</extracomment>
        <translation>复原</translation>
    </message>
    <message numerus="yes">
        <source>The curves show each set&apos;s %1; %n DNF averages are left out.</source>
        <extracomment>Read by screen readers. %1 is the average&apos;s name (ao5, mo3), which stays as it is.</extracomment>
        <translation>
            <numerusform>曲线显示各组的 %1；已略去 %n 个 DNF 平均。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % (%2 of %3 %4)</source>
        <extracomment>%4 is an average&apos;s name such as ao5 or mo3, which stays as it is and takes no plural ending: &quot;52.9 % (1,238 of 2,341 ao5)&quot;, DNF averages counted.</extracomment>
        <translation>%1%（%2/%3 个 %4）</translation>
    </message>
    <message>
        <source>Times typed in</source>
        <extracomment>A session of times typed in by hand, not timed by the timer.</extracomment>
        <translation>手动输入的成绩</translation>
    </message>
    <message>
        <source>Online competition</source>
        <translation>在线比赛</translation>
    </message>
    <message>
        <source>Online battle</source>
        <translation>在线对战</translation>
    </message>
    <message>
        <source>Remote timer</source>
        <translation>远程计时器</translation>
    </message>
    <message>
        <source>Edges only</source>
        <translation>仅棱块</translation>
    </message>
    <message>
        <source>Corners only</source>
        <translation>仅角块</translation>
    </message>
    <message>
        <source>BLD helper</source>
        <translation>盲拧辅助</translation>
    </message>
    <message>
        <source>3x3x3 custom</source>
        <extracomment>A 3x3x3 session with scrambles the user set up.</extracomment>
        <translation>3x3x3 自定义</translation>
    </message>
    <message>
        <source>Last slot + last layer</source>
        <translation>最后一槽 + 顶层</translation>
    </message>
    <message>
        <source>Cross solved</source>
        <extracomment>Scrambles with the cross already solved, to train the first two layers.</extracomment>
        <translation>十字已完成</translation>
    </message>
    <message>
        <source>Easy cross</source>
        <translation>简单十字</translation>
    </message>
    <message>
        <source>Easy XCross</source>
        <translation>简单 XCross</translation>
    </message>
    <message>
        <source>Roux second block</source>
        <translation>Roux 第二块</translation>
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
        <translation>仅 180° 转动</translation>
    </message>
    <message>
        <source>%1 no bar</source>
        <extracomment>A puzzle&apos;s scrambles that leave no solved bar.</extracomment>
        <translation>%1 无条</translation>
    </message>
    <message>
        <source>%1 edges</source>
        <extracomment>Only the edges of a big cube are scrambled.</extracomment>
        <translation>%1 棱块</translation>
    </message>
    <message>
        <source>Megaminx 2-gen %1</source>
        <extracomment>A Megaminx scrambled with R and U turns only; keep the angle brackets.</extracomment>
        <translation>五魔方 2-gen %1</translation>
    </message>
    <message>
        <source>Megaminx last slot + last layer</source>
        <translation>五魔方最后一槽 + 顶层</translation>
    </message>
    <message>
        <source>Megaminx PLL</source>
        <translation>五魔方 PLL</translation>
    </message>
    <message>
        <source>Megaminx last layer</source>
        <translation>五魔方顶层</translation>
    </message>
    <message>
        <source>Pyraminx L4E</source>
        <translation>金字塔 L4E</translation>
    </message>
    <message>
        <source>Pyraminx 4 tips</source>
        <translation>金字塔四个角尖</translation>
    </message>
    <message>
        <source>Pyraminx no bar</source>
        <translation>金字塔无条</translation>
    </message>
    <message>
        <source>Skewb no bar</source>
        <translation>斜转无条</translation>
    </message>
    <message>
        <source>Square-1 CSP</source>
        <translation>SQ1 CSP</translation>
    </message>
    <message>
        <source>15 puzzle</source>
        <translation>15 数字华容道</translation>
    </message>
    <message>
        <source>8 puzzle</source>
        <translation>8 数字华容道</translation>
    </message>
    <message>
        <source>Floppy Cube (1x3x3)</source>
        <translation>Floppy 魔方（1x3x3）</translation>
    </message>
    <message>
        <source>Tower Cube (2x2x3)</source>
        <translation>塔形魔方（2x2x3）</translation>
    </message>
    <message>
        <source>Domino (2x3x3)</source>
        <translation>多米诺（2x3x3）</translation>
    </message>
    <message>
        <source>Gear Cube</source>
        <translation>齿轮魔方</translation>
    </message>
    <message>
        <source>Kilominx</source>
        <translation>二阶五魔方</translation>
    </message>
    <message>
        <source>Gigaminx</source>
        <translation>五阶五魔方</translation>
    </message>
    <message>
        <source>Helicopter Cube</source>
        <translation>直升机魔方</translation>
    </message>
    <message>
        <source>Redi Cube</source>
        <translation>Redi 魔方</translation>
    </message>
    <message>
        <source>Ivy Cube</source>
        <translation>常春藤魔方</translation>
    </message>
    <message>
        <source>Master Pyraminx</source>
        <translation>四阶金字塔</translation>
    </message>
    <message>
        <source>Pyraminx Crystal</source>
        <translation>水晶五魔方</translation>
    </message>
    <message>
        <source>Siamese Cube (%1 block)</source>
        <extracomment>A Siamese Cube, two 3x3x3s sharing a block of the size in %1.</extracomment>
        <translation>连体魔方（%1 块）</translation>
    </message>
    <message>
        <source>Super Floppy</source>
        <translation>超级 Floppy</translation>
    </message>
    <message>
        <source>Super Square-1</source>
        <translation>超级 SQ1</translation>
    </message>
    <message>
        <source>Bicube</source>
        <translation>Bicube</translation>
    </message>
    <message>
        <source>Bandaged Square-1</source>
        <translation>捆绑 SQ1</translation>
    </message>
    <message>
        <source>%1 relay</source>
        <extracomment>A relay of several puzzles solved in one go; %1 names them (&quot;2-4&quot;: 2x2x2 to 4x4x4).</extracomment>
        <translation>%1 连拧</translation>
    </message>
    <message>
        <source>%1 With Feet</source>
        <translation>%1 脚拧</translation>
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
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>1 solve, a DNF</source>
        <translation>1 次复原，DNF</translation>
    </message>
    <message numerus="yes">
        <source>%n solves, all DNF</source>
        <translation>
            <numerusform>%n 次复原，全部 DNF</numerusform>
        </translation>
    </message>
    <message>
        <source>Print every figure of every set to standard output as one JSON document and exit.</source>
        <translation>将每组的所有数据作为一个 JSON 文档输出到标准输出，然后退出。</translation>
    </message>
    <message>
        <source>seconds or clock</source>
        <extracomment>The words stay as they are: they are the option&apos;s values.</extracomment>
        <translation>seconds 或 clock</translation>
    </message>
    <message>
        <source>--json and --print-stats both print to standard output: choose one</source>
        <translation>--json 和 --print-stats 都输出到标准输出：请只选一个</translation>
    </message>
    <message numerus="yes">
        <source>Phases left out: %n</source>
        <extracomment>Phases of solves (Cross, F2L...) whose recorded times cannot be true.</extracomment>
        <translation>
            <numerusform>略去的阶段：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tamberlune: how times are written could not be stored in %1: %2</source>
        <translation>Tamberlune：无法将时间的写法保存到 %1：%2</translation>
    </message>
    <message>
        <source>Clock Times (1:16.16)</source>
        <extracomment>A check item of the chart menu: times of a minute or more written as timers write them, such as 1:16.16 for 76.16 seconds.</extracomment>
        <translation>分钟格式（1:16.16）</translation>
    </message>
    <message>
        <source>Last %1</source>
        <extracomment>In the &quot;Solves&quot; menu: the most recent solves of each set; %1 is how many (100 or 1 000), written as the language groups counts.</extracomment>
        <translation>最近 %1 次</translation>
    </message>
    <message>
        <source>Last %1 against the %1 Before</source>
        <extracomment>In the &quot;Compare&quot; menu: the most recent solves against as many before them; %1 is how many (100 or 1 000), written as the language groups counts.</extracomment>
        <translation>最近 %1 次对比之前 %1 次</translation>
    </message>
    <message>
        <source>Mean %1</source>
        <extracomment>The plain mean of every shown average; %1 is an average&apos;s name such as ao5, which stays as it is (&quot;Mean ao5&quot; beside &quot;Average ao5&quot;, the trimmed one).</extracomment>
        <translation>平均值 %1</translation>
    </message>
    <message>
        <source>How times are written: seconds, or clock for 1:16.16 from a minute on (default seconds).</source>
        <extracomment>The words &quot;seconds&quot; and &quot;clock&quot; stay as they are: they are the option&apos;s values.</extracomment>
        <translation>时间的写法：seconds，或 clock，即一分钟起写成 1:16.16（默认 seconds）。</translation>
    </message>
    <message>
        <source>The caption is shortened to fit the chart.</source>
        <translation>图注已缩短，以适应图表。</translation>
    </message>
    <message>
        <source>The Trim slider, 1 to 1000 (default 1000), or fit: the axis ends past the bulk of the solves, short of slow outliers.</source>
        <translation>“裁剪”滑块，1 到 1000（默认 1000），或 fit：时间轴止于大部分复原之后、慢的离群值之前。</translation>
    </message>
    <message>
        <source>fit or a whole number from 1 to 1000</source>
        <extracomment>&quot;fit&quot; is the option&apos;s value and stays as it is.</extracomment>
        <translation>fit 或 1 到 1000 之间的整数</translation>
    </message>
    <message>
        <source>--output: nothing to draw: no set holds a valid %1</source>
        <translation>--output：没有可绘制的内容：没有任何组含有有效的 %1</translation>
    </message>
    <message>
        <source>Too few solves in the foreground (%1): this comparison needs at least %2.</source>
        <extracomment>Why a comparison is greyed out: %1 is the foreground&apos;s solves, %2 those it needs.</extracomment>
        <translation>前景中的复原太少（%1 次）：此比较至少需要 %2 次。</translation>
    </message>
    <message>
        <source>The foreground holds no solves in the month before its latest solve&apos;s month.</source>
        <translation>前景在其最近一次复原所在月份的前一个月中没有复原。</translation>
    </message>
    <message>
        <source>%1: too few solves in %2 (%3): it needs at least %4</source>
        <extracomment>%1 is the option as given, %2 the file, %3 its solves, %4 those the comparison needs.</extracomment>
        <translation>%1：%2 中的复原太少（%3 次）：至少需要 %4 次</translation>
    </message>
    <message>
        <source>--compare month: %1 holds no solves in the month before its latest solve&apos;s</source>
        <translation>--compare month：%1 在其最近一次复原所在月份的前一个月中没有复原</translation>
    </message>
    <message>
        <source>a solve number from 1 to %1, or a date from %2 to %3 written YYYY-MM-DD</source>
        <extracomment>What a field of the Range dialog takes: %1 the last solve number, %2 and %3 dates.</extracomment>
        <translation>1 到 %1 之间的复原编号，或 %2 到 %3 之间、格式为 YYYY-MM-DD 的日期</translation>
    </message>
    <message>
        <source>a solve number from 1 to %1</source>
        <extracomment>What a field of the Range dialog takes when no solve has a date.</extracomment>
        <translation>1 到 %1 之间的复原编号</translation>
    </message>
    <message>
        <source>“%1” is not %2.</source>
        <extracomment>%1 is what was typed, %2 what the field takes.</extracomment>
        <translation>“%1”不是%2。</translation>
    </message>
    <message>
        <source>There is no solve %1: the numbers run from 1 to %2.</source>
        <translation>没有第 %1 次复原：编号范围为 1 到 %2。</translation>
    </message>
    <message>
        <source>These solves have no dates: give solve numbers.</source>
        <translation>这些复原没有日期：请输入复原编号。</translation>
    </message>
    <message>
        <source>No solves yet.</source>
        <translation>尚无复原。</translation>
    </message>
    <message>
        <source>Solves 1 to %1</source>
        <extracomment>The solve numbers the Range dialog can take.</extracomment>
        <translation>第 1 到 %1 次复原</translation>
    </message>
    <message>
        <source>%1; no dates.</source>
        <extracomment>%1 is &quot;Solves 1 to 3,000&quot;.</extracomment>
        <translation>%1；无日期。</translation>
    </message>
    <message>
        <source>%1; dates %2 to %3.</source>
        <extracomment>%1 is &quot;Solves 1 to 3,000&quot;, %2 and %3 the first and last day with a solve.</extracomment>
        <translation>%1；日期从 %2 到 %3。</translation>
    </message>
    <message>
        <source>Give the first solve, the last, or both.</source>
        <translation>请填写起始复原、结束复原，或两者都填。</translation>
    </message>
    <message>
        <source>From comes after To.</source>
        <translation>“起始”晚于“结束”。</translation>
    </message>
    <message>
        <source>No solve lies in that range: the dates run from %1 to %2.</source>
        <translation>该范围内没有复原：日期范围为 %1 到 %2。</translation>
    </message>
    <message>
        <source>Fit to the Solves</source>
        <extracomment>Sets Trim so that the axis ends just past most solves, short of the slow outliers.</extracomment>
        <translation>适配复原</translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <extracomment>Read by screen readers: %1 is the chart&apos;s caption (&quot;Last 100 solves&quot;, &quot;Newer: solves 121–240; Older: solves 1–120&quot;).</extracomment>
        <translation>显示：%1。</translation>
    </message>
    <message>
        <source>Singles</source>
        <extracomment>In the caption of a chart whose two sets show different figures: each solve&apos;s own time.</extracomment>
        <translation>单次</translation>
    </message>
    <message>
        <source>Solves %1–%2</source>
        <extracomment>The caption of a chart of a range of solves: the first and last solve&apos;s numbers.</extracomment>
        <translation>第 %1–%2 次复原</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <extracomment>The caption of a chart of a range of solves given by a solve number and a date.</extracomment>
        <translation>从 %1 到 %2</translation>
    </message>
    <message>
        <source>solve %1</source>
        <extracomment>A part of a comparison that holds one solve: its number.</extracomment>
        <translation>第 %1 次复原</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>The caption of a chart of the solves from a date on.</extracomment>
        <translation>自 %1 起</translation>
    </message>
    <message>
        <source>From solve %1</source>
        <extracomment>The caption of a chart of the solves from a solve number on.</extracomment>
        <translation>自第 %1 次复原起</translation>
    </message>
    <message>
        <source>Up to %1</source>
        <extracomment>The caption of a chart of the solves up to a date.</extracomment>
        <translation>截至 %1</translation>
    </message>
    <message>
        <source>Solves 1–%1</source>
        <extracomment>The caption of a chart of the first solves, up to a solve number.</extracomment>
        <translation>第 1–%1 次复原</translation>
    </message>
    <message>
        <source>The last solve</source>
        <extracomment>The caption of a chart of the one latest solve.</extracomment>
        <translation>最近一次复原</translation>
    </message>
    <message numerus="yes">
        <source>Last %n solves</source>
        <translation>
            <numerusform>最近 %n 次复原</numerusform>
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
        <translation>第 %1–%2 次复原</translation>
    </message>
    <message>
        <source>Newer: %1</source>
        <translation>较新：%1</translation>
    </message>
    <message>
        <source>Older: %1</source>
        <extracomment>The caption&apos;s line for the older part of a comparison, drawn behind.</extracomment>
        <translation>较旧：%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 % (%2 of %3 attempts)</source>
        <extracomment>A share of every attempt at or under a time, DNFs counted: &quot;63.2 % (1,480 of 2,345 attempts)&quot;.</extracomment>
        <translation>
            <numerusform>%1%（%2/%3 次尝试）</numerusform>
        </translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels, at most 30000 a side and 100,000,000 in all (the chart area&apos;s size in a new window).</source>
        <translation>图表的像素尺寸，每边最多 30000，总计最多 1 亿像素（新窗口中为图表区域的大小）。</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is too large: at most %3</source>
        <translation>--%1：“%2”太大：最多 %3</translation>
    </message>
    <message>
        <source>--phase: the phase is empty; give total, a phase&apos;s number or its name</source>
        <translation>--phase：阶段为空；请给出 total、阶段编号或阶段名称</translation>
    </message>
    <message>
        <source>The unfinished read of %1 for the foreground was given up for this one.</source>
        <translation>前景中未完成的 %1 读取已放弃，改为读取此文件。</translation>
    </message>
    <message>
        <source>The unfinished read of %1 for the background was given up for this one.</source>
        <translation>背景中未完成的 %1 读取已放弃，改为读取此文件。</translation>
    </message>
    <message>
        <source>Still reading %1 for the foreground.</source>
        <translation>仍在为前景读取 %1。</translation>
    </message>
    <message>
        <source>Still reading %1 for the background.</source>
        <translation>仍在为背景读取 %1。</translation>
    </message>
    <message>
        <source>--from %1 comes after --to %2, so no solve is between them.</source>
        <translation>--from %1 晚于 --to %2，因此两者之间没有复原。</translation>
    </message>
    <message numerus="yes">
        <source>--from %1 is past the last solve: there are %n.</source>
        <translation>
            <numerusform>--from %1 超出了最后一次复原：共有 %n 次复原。</numerusform>
        </translation>
    </message>
    <message>
        <source>No solve has a date, so a range of dates holds none of them.</source>
        <translation>没有任何复原带有日期，因此日期范围内不含任何复原。</translation>
    </message>
    <message>
        <source>No solve is dated in that range.</source>
        <translation>该范围内没有带日期的复原。</translation>
    </message>
    <message>
        <source>No solve is in that range.</source>
        <translation>该范围内没有复原。</translation>
    </message>
    <message>
        <source>The settings file is a folder.</source>
        <translation>设置文件是一个文件夹。</translation>
    </message>
    <message>
        <source>The settings file is a device, a pipe or a socket.</source>
        <translation>设置文件是设备、管道或套接字。</translation>
    </message>
    <message>
        <source>The settings file cannot be read: %1</source>
        <translation>无法读取设置文件：%1</translation>
    </message>
    <message>
        <source>Tamberlune: the settings in %1 are not read or stored. %2</source>
        <translation>Tamberlune：不会读取或保存 %1 中的设置。%2</translation>
    </message>
    <message>
        <source>No set holds a solve there, so the chart stays as it was.</source>
        <translation>该处没有任何组含有复原，因此图表保持不变。</translation>
    </message>
    <message>
        <source>No set holds a solve in the chosen range of solves.</source>
        <translation>在所选的复原范围内，没有任何组含有复原。</translation>
    </message>
    <message>
        <source>No set holds a valid %1 (too few solves, or only DNF averages), so the chart stays as it was.</source>
        <extracomment>%1 is an average&apos;s name, such as ao12.</extracomment>
        <translation>没有任何组含有有效的 %1（复原太少，或只有 DNF 平均），因此图表保持不变。</translation>
    </message>
    <message>
        <source>No set holds a valid %1 among the chosen solves (too few solves, or only DNF averages).</source>
        <translation>在所选的复原中，没有任何组含有有效的 %1（复原太少，或只有 DNF 平均）。</translation>
    </message>
    <message>
        <source>This is a file of solves read in this run; nothing was written.</source>
        <translation>这是本次运行中读取的复原成绩文件；未写入任何内容。</translation>
    </message>
    <message>
        <source>Show how each set changed over time (%1): one curve a group, one block of figures a group.</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>显示每组成绩随时间的变化（%1）：每个分组一条曲线、一块数据。</translation>
    </message>
    <message>
        <source>--by cannot be combined with --compare</source>
        <translation>--by 不能与 --compare 同时使用</translation>
    </message>
    <message>
        <source>Longest streak ≤ %1: %2 (current %3)</source>
        <extracomment>A run of solves in a row at or under the target, as cubers count one.</extracomment>
        <translation>最长连续 ≤ %1：%2（当前 %3）</translation>
    </message>
    <message>
        <source>--by %1: %2 holds no dated solves</source>
        <translation>--by %1：%2 中没有带日期的复原</translation>
    </message>
    <message numerus="yes">
        <source>--by %1: %2 holds %n solves without a date; group them by count, as --by 100</source>
        <translation>
            <numerusform>--by %1：%2 中有 %n 个没有日期的复原；请按数量分组，例如 --by 100</numerusform>
        </translation>
    </message>
    <message>
        <source>Week %1, %2</source>
        <extracomment>An ISO week of solves on the progress chart: %1 its number, %2 its year.</extracomment>
        <translation>%2 年第 %1 周</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <extracomment>A run of solves on the progress chart by solve number: &quot;101–200&quot;.</extracomment>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n groups with fewer than 5 solves shown as dots</source>
        <translation>
            <numerusform>%n 个少于 5 次复原的分组显示为点</numerusform>
        </translation>
    </message>
    <message>
        <source>Every second group shown: enlarge the chart for all</source>
        <translation>仅显示每隔一个分组：放大图表以显示全部</translation>
    </message>
    <message numerus="yes">
        <source>Too small for %n groups: enlarge the chart</source>
        <translation>
            <numerusform>空间不足以显示 %n 个分组：请放大图表</numerusform>
        </translation>
    </message>
    <message>
        <source>Tamberlune: how the solves are grouped to show progress could not be stored in %1: %2</source>
        <translation>Tamberlune：无法将显示进步所用的复原分组方式保存到 %1：%2</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>A submenu of the chart: draws each set&apos;s distribution group by group (month by month, say), stacked, to show how the times change.</extracomment>
        <translation>进步</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>In the &quot;Progress&quot; menu: the usual chart, not split into groups.</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>By Month</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each calendar month.</extracomment>
        <translation>按月</translation>
    </message>
    <message>
        <source>By Week</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each week, Monday to Sunday.</extracomment>
        <translation>按周</translation>
    </message>
    <message>
        <source>Every %1 Solves</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each run of %1 solves in solve order; %1 is 100 or 1 000, written as the language groups counts.</extracomment>
        <translation>每 %1 次复原</translation>
    </message>
    <message>
        <source>No solve of these sets has a date.</source>
        <extracomment>A tool tip of &quot;By Month&quot; and &quot;By Week&quot; when they cannot be chosen.</extracomment>
        <translation>这些组的复原都没有日期。</translation>
    </message>
    <message numerus="yes">
        <source>A progress chart of %n groups, the oldest at the top.</source>
        <extracomment>Read by screen readers: the chart shows one stacked curve per group of solves.</extracomment>
        <translation>
            <numerusform>由 %n 个分组组成的进步图，最早的在最上方。</numerusform>
        </translation>
    </message>
    <message>
        <source>By month</source>
        <extracomment>The caption of the progress chart: one ridge for each calendar month.</extracomment>
        <translation>按月</translation>
    </message>
    <message>
        <source>By week</source>
        <extracomment>The caption of the progress chart: one ridge for each week.</extracomment>
        <translation>按周</translation>
    </message>
    <message>
        <source>Every %1 solves</source>
        <extracomment>The caption of the progress chart: one ridge for each run of %1 solves (100 or 1 000, written as the language groups counts).</extracomment>
        <translation>每 %1 次复原</translation>
    </message>
    <message>
        <source>Longest streak ≤ %1</source>
        <extracomment>Session Details: the most attempts in a row at or under the target (%1, a time); a DNF ends a run.</extracomment>
        <translation>最长连续 ≤ %1</translation>
    </message>
    <message>
        <source>Current streak</source>
        <extracomment>Session Details: the attempts in a row at or under the target up to the last one.</extracomment>
        <translation>当前连续</translation>
    </message>
    <message>
        <source>Streak %1 · now %2</source>
        <extracomment>Under a set&apos;s share in the target&apos;s label: the longest run of solves in a row at or under the target (%1) and the run up to the last solve (%2). Keep it short.</extracomment>
        <translation>连续 %1 · 当前 %2</translation>
    </message>
</context>
</TS>
