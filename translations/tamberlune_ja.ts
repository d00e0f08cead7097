<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>TimesDistributionDialog</name>
    <message>
        <source>%1: %2 times, median %3 s.</source>
        <translation>%1：タイム数 %2、中央値 %3 秒。</translation>
    </message>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If this one is not clear, I am afraid the rest of these options will be rather obscure...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;これが分からないなら、残りのオプションはかなり分かりにくいと思います…&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Chart Title</source>
        <translation>グラフのタイトル</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>詳細度</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Level of detail:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;A multiplier on the variance of the current samples, used to compute the gaussian kernel for the density estimation. Practically, what it does is to shrink or broaden the &amp;quot;width&amp;quot; of each datapoint, giving something more or less smooth. &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;On one extreme every single sample will generate an individual spike, on the other you&apos;ll have a formless blob. Finding a reasonable value in the middle is the best way to &amp;quot;scout for structure&amp;quot; in the data. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;詳細度：&lt;/span&gt;&lt;/p&gt;&lt;p&gt;現在のサンプルの分散に掛ける係数で、密度推定のガウスカーネルの計算に使われます。実際には、各データ点の「幅」を狭めたり広げたりして、曲線の滑らかさを変えます。 &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;一方の端では各サンプルがそれぞれ個別のスパイクになり、もう一方の端では形のない塊になります。中間の妥当な値を見つけるのが、データの「構造を探る」最良の方法です。 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>トリム</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Trim slow results:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Remove outliers on the slow end of the distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;遅い結果を除外：&lt;/span&gt;&lt;/p&gt;&lt;p&gt;分布の遅い側にある外れ値を取り除きます&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Display 25%, 50% and 75% cumulative lines (the value is the area under the curve, which sums up to 100%). Note that for high detail level (very jagged lines and spikes) the computation becomes iffy.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;25%、50%、75% の累積線を表示します（値は曲線の下の面積で、合計は 100% になります）。詳細度が高い場合（非常にギザギザした線やスパイク）、計算は不確かになります。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quartiles</source>
        <translation>四分位</translation>
    </message>
    <message>
        <source>Paste 2nd Data</source>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the statistics panel&apos;s rows to standard output and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart&apos;s title (none unless given).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Detail slider, 0 to 999 (500).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Trim slider, 1 to 1000 (1000).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels (the chart area&apos;s size in a new window).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixels of the image for each pixel of the chart (1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quartile markers of main, second, both or none (main).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the statistics panel out of the chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour of the first data set (#66CCFF).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour of the second data set (#FF8200).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session to read from the first file, by name or number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session to read from the second file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charts the distribution of solve times. Without --output or --print-stats the window opens, with the files loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve times: a file, or - for standard input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second data set, drawn behind the first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many data files: %1 (at most two)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input (-) can be read only once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a data file name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--session needs a data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--second-session needs a second data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 needs --output or --print-stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no data file given (a file, or - for standard input)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--output: the file name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--output: &quot;%1&quot; does not end in .png, .svg or .pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number from 0 to 999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number from 1 to 1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>main, second, both or none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a colour written #RRGGBB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number above 0 and at most 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a size written WIDTHxHEIGHT, such as 800x400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size and --scale: %1x%2 pixels is more than an image can hold here (at most %3 a side, %4 million in all)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: is a folder, not a file of times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: larger than 1 GiB, not a file of times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: holds one list of times, no session &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: holds no solve times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamberlune: the chart title could not be stored in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder cannot be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its lock file is held or cannot be removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its lock file cannot be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>75%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart has no area to draw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart could not be drawn.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
