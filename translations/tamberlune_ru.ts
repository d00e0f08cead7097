<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>TimesDistributionDialog</name>
    <message>
        <source>Foreground</source>
        <translation>Передний план</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>No times pasted yet.</source>
        <translation>Времена ещё не вставлены.</translation>
    </message>
    <message>
        <source>Solve time distribution chart</source>
        <translation>График распределения времени сборок</translation>
    </message>
    <message>
        <source>Choose the main chart color</source>
        <translation>Выберите основной цвет графика</translation>
    </message>
    <message>
        <source>Choose the secondary chart color</source>
        <translation>Выберите дополнительный цвет графика</translation>
    </message>
    <message>
        <source>Tamberlune</source>
        <translation>Tamberlune</translation>
    </message>
    <message>
        <source>Chart Title</source>
        <translation>Заголовок графика</translation>
    </message>
    <message>
        <source>Detail</source>
        <extracomment>The slider&apos;s label: how finely the curve follows the single times, from a smooth hill to a spike per solve. A level, not a &quot;Details&quot; button.</extracomment>
        <translation>Детализация</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>The slider&apos;s label: cuts the slowest times (outliers) off the chart. A verb or noun for cutting off, the same word as in the slider&apos;s tool tip.</extracomment>
        <translation>Обрезка</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Trim slow results:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Remove outliers on the slow end of the distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Обрезать медленные результаты:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Убирает выбросы на медленном краю распределения&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Computes typical statistics on the distributions. The MoXAO5 splits the data sequentially and computes strict AO5 values, and then averages them together.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Вычисляет обычную статистику распределений. MoXAO5 делит данные по порядку, вычисляет строгие значения AO5 и затем усредняет их.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Stats</source>
        <translation>Показать статистику</translation>
    </message>
    <message>
        <source>Paste data</source>
        <translation>Вставить данные</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change color of the foreground distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Изменить цвет распределения на переднем плане&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Quartiles</source>
        <translation>Квартили</translation>
    </message>
    <message>
        <source>Paste 2nd Data</source>
        <extracomment>Pastes the second data set: a set of solve times drawn behind the first for comparison. Write &quot;2nd&quot; the way every other text of the language does.</extracomment>
        <translation>Вставить 2-й набор</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change color of the background distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Изменить цвет фонового распределения&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copy current screenshot to clipboard. Then paste it in your favorite software, discord, or other digital content processor that accepts images. Note: data is raster and depends on the resolution of the current screen and window size.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Копирует текущее изображение в буфер обмена. Затем вставьте его в любимую программу, Discord или другое приложение, которое принимает изображения. Примечание: изображение растровое и зависит от разрешения текущего экрана и размера окна.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To Clipboard</source>
        <translation>В буфер обмена</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save current image to disk. Note that size is dependent on screen resolution and window size.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Сохраняет текущее изображение на диск. Размер зависит от разрешения экрана и размера окна.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Лучшее</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Худшее</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Медиана</translation>
    </message>
    <message>
        <source>MoXAo5</source>
        <translation>MoXAo5</translation>
    </message>
    <message>
        <source>Save chart to disk</source>
        <translation>Сохранить график на диск</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1:
%2</source>
        <translation>Не удалось сохранить график в %1:
%2</translation>
    </message>
    <message>
        <source>Draw the chart into FILE (.png, .svg or .pdf) and exit.</source>
        <translation>Рисует график в файл FILE (.png, .svg или .pdf) и завершает работу.</translation>
    </message>
    <message>
        <source>Print the statistics panel&apos;s rows to standard output and exit.</source>
        <translation>Выводит строки панели статистики в стандартный вывод и завершает работу.</translation>
    </message>
    <message>
        <source>The chart&apos;s title (none unless given).</source>
        <translation>Заголовок графика (по умолчанию нет).</translation>
    </message>
    <message>
        <source>Leave the statistics panel out of the chart.</source>
        <translation>Убирает панель статистики с графика.</translation>
    </message>
    <message>
        <source>The session to read from the first file, by name or number.</source>
        <extracomment>A session as cubing timers name it: one named list of solves in the timer&apos;s file, such as one per puzzle. &quot;session&quot; in the option name stays English.</extracomment>
        <translation>Сессия для чтения из первого файла, по имени или номеру.</translation>
    </message>
    <message>
        <source>The session to read from the second file.</source>
        <translation>Сессия для чтения из второго файла.</translation>
    </message>
    <message>
        <source>Charts the distribution of solve times. Without --output, --print-stats or --json the window opens, with the files loaded.</source>
        <translation>Строит график распределения времени сборок. Без --output, --print-stats и --json открывается окно с загруженными файлами.</translation>
    </message>
    <message>
        <source>Solve times: a file, or - for standard input.</source>
        <translation>Времена сборок: файл или - для стандартного ввода.</translation>
    </message>
    <message>
        <source>The second data set, drawn behind the first.</source>
        <translation>Второй набор данных, рисуется позади первого.</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not %3</source>
        <translation>--%1: «%2» — не %3</translation>
    </message>
    <message>
        <source>standard input (-) can be read only once</source>
        <translation>стандартный ввод (-) можно прочитать только один раз</translation>
    </message>
    <message>
        <source>a data file name is empty</source>
        <translation>имя файла данных пустое</translation>
    </message>
    <message>
        <source>--session needs a data file</source>
        <translation>для --session нужен файл данных</translation>
    </message>
    <message>
        <source>--second-session needs a second data file</source>
        <translation>для --second-session нужен второй файл данных</translation>
    </message>
    <message>
        <source>--%1 needs --output or --print-stats</source>
        <translation>для --%1 нужен --output или --print-stats</translation>
    </message>
    <message>
        <source>no data file given (a file, or - for standard input)</source>
        <translation>не указан файл данных (файл или - для стандартного ввода)</translation>
    </message>
    <message>
        <source>--output: the file name is empty</source>
        <translation>--output: имя файла пустое</translation>
    </message>
    <message>
        <source>--output: &quot;%1&quot; does not end in .png, .svg or .pdf</source>
        <translation>--output: «%1» не оканчивается на .png, .svg или .pdf</translation>
    </message>
    <message>
        <source>a whole number from 0 to 999</source>
        <translation>целое число от 0 до 999</translation>
    </message>
    <message>
        <source>main, second, both or none</source>
        <translation>одно из: main, second, both, none</translation>
    </message>
    <message>
        <source>a colour written #RRGGBB</source>
        <translation>цвет в виде #RRGGBB</translation>
    </message>
    <message>
        <source>a number above 0 and at most 16</source>
        <translation>число больше 0 и не больше 16</translation>
    </message>
    <message>
        <source>a size written WIDTHxHEIGHT, such as 800x400</source>
        <translation>размер в виде ШИРИНАxВЫСОТА, например 800x400</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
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
        <translation>%1: не содержит времён сборок</translation>
    </message>
    <message>
        <source>25%</source>
        <translation>25&#x202f;%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50&#x202f;%</translation>
    </message>
    <message>
        <source>75%</source>
        <translation>75&#x202f;%</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Изображение SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
    <message>
        <source>The chart has no area to draw.</source>
        <translation>У графика нет области для рисования.</translation>
    </message>
    <message>
        <source>The chart could not be drawn.</source>
        <translation>Не удалось нарисовать график.</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Копировать изображение</translation>
    </message>
    <message>
        <source>Copy Image at 2×</source>
        <translation>Копировать изображение в масштабе 2×</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>Save at 2×…</source>
        <translation>Сохранить в масштабе 2×…</translation>
    </message>
    <message>
        <source>CubeTime JSON</source>
        <translation>CubeTime JSON</translation>
    </message>
    <message>
        <source>csTimer backup</source>
        <translation>Резервная копия csTimer</translation>
    </message>
    <message>
        <source>CubeDesk data export</source>
        <translation>Экспорт данных CubeDesk</translation>
    </message>
    <message>
        <source>This is a database file (DCTimer), not a file of solve times this program reads.</source>
        <translation>Это файл базы данных (DCTimer), а не файл с временами сборок, который умеет читать эта программа.</translation>
    </message>
    <message>
        <source>This is a binary file, not a text of solve times.</source>
        <translation>Это двоичный файл, а не текст с временами сборок.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Не удаётся прочитать файл: %1.</translation>
    </message>
    <message>
        <source>Standard input cannot be read.</source>
        <translation>Не удаётся прочитать стандартный ввод.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Это папка, а не файл.</translation>
    </message>
    <message>
        <source>The file is larger than 1 GiB.</source>
        <translation>Файл больше 1 ГиБ.</translation>
    </message>
    <message>
        <source>The file holds no set of solves.</source>
        <extracomment>A set of solves is one list of times in a timer&apos;s file (a session, an event); use the same word as for the chart&apos;s two data sets.</extracomment>
        <translation>В файле нет ни одного набора сборок.</translation>
    </message>
    <message>
        <source>No set is called &quot;%1&quot;; the file holds:</source>
        <translation>Набора с именем «%1» нет; в файле есть:</translation>
    </message>
    <message>
        <source>1 solve</source>
        <translation>1 сборка</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The caption of a chart of the solves between two dates.
----------
A part of a comparison by month: the first and last day it holds solves of.
----------
The days of a set&apos;s first and last solve.</extracomment>
        <translation>с %1 по %2</translation>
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
        <translation>Резервная копия Cubic Timer</translation>
    </message>
    <message>
        <source>Twisty Timer backup</source>
        <translation>Резервная копия Twisty Timer</translation>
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
        <translation>Таблица</translation>
    </message>
    <message>
        <source>csTimer statistics</source>
        <translation>Статистика csTimer</translation>
    </message>
    <message>
        <source>CubeTime text</source>
        <translation>Текст CubeTime</translation>
    </message>
    <message>
        <source>CubeDesk text</source>
        <translation>Текст CubeDesk</translation>
    </message>
    <message>
        <source>Cubic Timer export</source>
        <translation>Экспорт Cubic Timer</translation>
    </message>
    <message>
        <source>Twisty Timer export</source>
        <translation>Экспорт Twisty Timer</translation>
    </message>
    <message>
        <source>DCTimer export</source>
        <translation>Экспорт DCTimer</translation>
    </message>
    <message>
        <source>Plain list</source>
        <translation>Простой список</translation>
    </message>
    <message>
        <source>Target %1.</source>
        <translation>Цель %1.</translation>
    </message>
    <message>
        <source>%1: %2 at or below it.</source>
        <extracomment>Read by screen readers after &quot;Target %1.&quot;. %1 is &quot;Foreground&quot; or &quot;Background&quot;, %2 the share of its solves at or below the target time, as &quot;42.9 % (3 of 7)&quot;; &quot;it&quot; is the target time.</extracomment>
        <translation>%1: %2 за это время или быстрее.</translation>
    </message>
    <message>
        <source>A goal time in seconds, drawn as a line with each set&apos;s share at or below it; --print-stats prints the shares too.</source>
        <translation>Целевое время в секундах, рисуется линией с долей каждого набора за это время или быстрее; --print-stats также выводит доли.</translation>
    </message>
    <message>
        <source>a number of seconds above 0</source>
        <translation>число секунд больше 0</translation>
    </message>
    <message>
        <source>≤ %1: %2</source>
        <translation>≤ %1: %2</translation>
    </message>
    <message>
        <source>Set Target Time</source>
        <translation>Задать целевое время</translation>
    </message>
    <message>
        <source>Target time in seconds:</source>
        <translation>Целевое время в секундах:</translation>
    </message>
    <message>
        <source>Set Target Time…</source>
        <extracomment>&quot;Set&quot; is the verb: asks for a goal time and draws it as a line on the chart.</extracomment>
        <translation>Задать целевое время…</translation>
    </message>
    <message>
        <source>Remove Target Line</source>
        <translation>Убрать линию цели</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>≤ %1</source>
        <translation>≤ %1</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Цель %1</translation>
    </message>
    <message>
        <source>Choose a set of solves</source>
        <translation>Выберите набор сборок</translation>
    </message>
    <message>
        <source>Timer files (*.txt *.csv *.tsv *.json);;All files (*)</source>
        <translation>Файлы таймеров (*.txt *.csv *.tsv *.json);;Все файлы (*)</translation>
    </message>
    <message>
        <source>No solve times found: the set is now empty.</source>
        <translation>Времена сборок не найдены: набор теперь пуст.</translation>
    </message>
    <message numerus="yes">
        <source>DNF left out: %n</source>
        <translation>
            <numerusform>Пропущено DNF: %n</numerusform>
            <numerusform>Пропущено DNF: %n</numerusform>
            <numerusform>Пропущено DNF: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Entries skipped: %n</source>
        <translation>
            <numerusform>Пропущено записей: %n</numerusform>
            <numerusform>Пропущено записей: %n</numerusform>
            <numerusform>Пропущено записей: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no text or file.</source>
        <translation>В буфере обмена нет ни текста, ни файла.</translation>
    </message>
    <message>
        <source>Open data</source>
        <translation>Открыть данные</translation>
    </message>
    <message>
        <source>Open 2nd data</source>
        <translation>Открыть 2-й набор</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>Не удаётся прочитать «%1».</translation>
    </message>
    <message>
        <source>The text cannot be read.</source>
        <translation>Не удаётся прочитать текст.</translation>
    </message>
    <message>
        <source>Nothing loaded</source>
        <translation>Ничего не загружено</translation>
    </message>
    <message>
        <source>%1
%2
Both data sets are as they were.</source>
        <translation>%1
%2
Оба набора остались прежними.</translation>
    </message>
    <message numerus="yes">
        <source>Solves read: %n</source>
        <translation>
            <numerusform>Прочитано сборок: %n</numerusform>
            <numerusform>Прочитано сборок: %n</numerusform>
            <numerusform>Прочитано сборок: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The title is shortened to fit the chart.</source>
        <translation>Заголовок сокращён, чтобы поместиться на графике.</translation>
    </message>
    <message>
        <source>The target&apos;s label shows the shares without counts.</source>
        <translation>Подпись цели показывает доли без количеств.</translation>
    </message>
    <message>
        <source>The target&apos;s label is left out.</source>
        <translation>Подпись цели не показана.</translation>
    </message>
    <message>
        <source>The statistics panel is left out.</source>
        <translation>Панель статистики не показана.</translation>
    </message>
    <message>
        <source>The foreground&apos;s quartile labels are left out.</source>
        <translation>Подписи квартилей переднего плана не показаны.</translation>
    </message>
    <message>
        <source>The background&apos;s quartile labels are left out.</source>
        <translation>Подписи квартилей фона не показаны.</translation>
    </message>
    <message>
        <source>Too small for everything:</source>
        <extracomment>Read by screen readers before the list of what the chart left out.</extracomment>
        <translation>Слишком мало места для всего:</translation>
    </message>
    <message>
        <source>Paste times, drop a timer&apos;s file here, or press Ctrl+O</source>
        <translation>Вставьте времена, перетащите сюда файл таймера или нажмите Ctrl+O</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>Times read as milliseconds</source>
        <translation>Времена прочитаны как миллисекунды</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Megaminx</source>
        <translation>Мегаминкс</translation>
    </message>
    <message>
        <source>Pyraminx</source>
        <translation>Пираминкс</translation>
    </message>
    <message>
        <source>Skewb</source>
        <translation>Скьюб</translation>
    </message>
    <message>
        <source>Square-1</source>
        <translation>Скваер-1</translation>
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
        <translation>Зеркальный кубик</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>%1 One-Handed</source>
        <translation>%1 одной рукой</translation>
    </message>
    <message>
        <source>%1 Blindfolded</source>
        <translation>%1 вслепую</translation>
    </message>
    <message>
        <source>%1 Fewest Moves</source>
        <translation>%1 наименьшее число ходов</translation>
    </message>
    <message>
        <source>%1 Multi-Blind</source>
        <translation>%1 несколько кубиков вслепую</translation>
    </message>
    <message>
        <source>This is an OpenDocument spreadsheet: save it as CSV and open that.</source>
        <translation>Это таблица OpenDocument: сохраните её как CSV и откройте этот файл.</translation>
    </message>
    <message>
        <source>This is an Excel workbook: save it as CSV and open that.</source>
        <translation>Это книга Excel: сохраните её как CSV и откройте этот файл.</translation>
    </message>
    <message>
        <source>This is a Numbers spreadsheet: export it as CSV and open that.</source>
        <translation>Это таблица Numbers: экспортируйте её как CSV и откройте этот файл.</translation>
    </message>
    <message>
        <source>Several sets are called &quot;%1&quot;; choose one by its number:</source>
        <translation>Несколько наборов называются «%1»; выберите один по номеру:</translation>
    </message>
    <message>
        <source>This file is a %1 with no solves.</source>
        <translation>В этом файле (%1) нет сборок.</translation>
    </message>
    <message>
        <source>a comma or a closing bracket is missing</source>
        <translation>не хватает запятой или закрывающей скобки</translation>
    </message>
    <message>
        <source>a comma or colon is missing</source>
        <translation>не хватает запятой или двоеточия</translation>
    </message>
    <message>
        <source>a text in quotes is not closed or not valid</source>
        <translation>текст в кавычках не закрыт или неверен</translation>
    </message>
    <message>
        <source>more follows after the end of the JSON</source>
        <translation>после конца JSON есть ещё данные</translation>
    </message>
    <message>
        <source>it is nested too deeply or too large</source>
        <translation>слишком глубокая вложенность или слишком большой размер</translation>
    </message>
    <message>
        <source>a value is not valid</source>
        <translation>неверное значение</translation>
    </message>
    <message>
        <source>The JSON is broken.</source>
        <translation>JSON некорректен.</translation>
    </message>
    <message>
        <source>The JSON is broken at line %1, column %2: %3.</source>
        <translation>JSON некорректен в строке %1, столбце %2: %3.</translation>
    </message>
    <message>
        <source>Cubeast CSV</source>
        <translation>CSV Cubeast</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>не удаётся писать в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>запись не удалась</translation>
    </message>
    <message>
        <source>--size and --scale: the image would be %1x%2 pixels, less than 1 pixel a side</source>
        <translation>--size и --scale: изображение получилось бы %1x%2 пикселей, меньше 1 пикселя на сторону</translation>
    </message>
    <message>
        <source>unknown option: --%1</source>
        <translation>неизвестный параметр: --%1</translation>
    </message>
    <message>
        <source>--target: &quot;%1&quot; rounds to 0.00 s; the target is kept to the hundredth and has to be at least 0.01</source>
        <translation>--target: «%1» округляется до 0.00 с; цель хранится с точностью до сотых и должна быть не меньше 0.01</translation>
    </message>
    <message>
        <source>--size: &quot;%1&quot; is too large: at most %2 pixels a side</source>
        <translation>--size: «%1» слишком велик: не больше %2 пикселей на сторону</translation>
    </message>
    <message>
        <source>%1: standard input is closed</source>
        <translation>%1: стандартный ввод закрыт</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln sets of solves. Type to find one by its name, event or number.</source>
        <translation>
            <numerusform>В файле %Ln набор сборок. Введите текст, чтобы найти набор по имени, дисциплине или номеру.</numerusform>
            <numerusform>В файле %Ln набора сборок. Введите текст, чтобы найти набор по имени, дисциплине или номеру.</numerusform>
            <numerusform>В файле %Ln наборов сборок. Введите текст, чтобы найти набор по имени, дисциплине или номеру.</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Filter the sets</source>
        <translation>Отфильтровать наборы</translation>
    </message>
    <message>
        <source>Sets of solves</source>
        <translation>Наборы сборок</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Чтение %1…</translation>
    </message>
    <message>
        <source>Waiting for the data of %1…</source>
        <translation>Ожидание данных из %1…</translation>
    </message>
    <message>
        <source>The name leads into a loop of symbolic links; nothing was written.</source>
        <translation>Имя ведёт в петлю символических ссылок; ничего не записано.</translation>
    </message>
    <message>
        <source>This is a folder, not a file; nothing was written.</source>
        <translation>Это папка, а не файл; ничего не записано.</translation>
    </message>
    <message>
        <source>This is a device, a pipe or a socket, not a regular file; nothing was written.</source>
        <translation>Это устройство, канал или сокет, а не обычный файл; ничего не записано.</translation>
    </message>
    <message>
        <source>The name leads into a loop of symbolic links.</source>
        <translation>Имя ведёт в петлю символических ссылок.</translation>
    </message>
    <message>
        <source>A folder on the way to the file may not be searched (no permission).</source>
        <translation>Папку на пути к файлу нельзя просматривать (нет прав).</translation>
    </message>
    <message>
        <source>A part of the path is a file, not a folder.</source>
        <translation>Часть пути — это файл, а не папка.</translation>
    </message>
    <message numerus="yes">
        <source>Of them, times of 0 or less: %n</source>
        <translation>
            <numerusform>Из них времён 0 или меньше: %n</numerusform>
            <numerusform>Из них времён 0 или меньше: %n</numerusform>
            <numerusform>Из них времён 0 или меньше: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>The file holds no solve times.</source>
        <translation>В файле нет времён сборок.</translation>
    </message>
    <message>
        <source>This is binary data, not a text of solve times.</source>
        <translation>Это двоичные данные, а не текст с временами сборок.</translation>
    </message>
    <message>
        <source>This JSON is not a timer file this program reads (%1).</source>
        <translation>Этот JSON — не файл таймера, который умеет читать эта программа (%1).</translation>
    </message>
    <message>
        <source>%1: 1 solve time, median %2 s.</source>
        <extracomment>Read by screen readers. %1 is &quot;Foreground&quot; or &quot;Background&quot; (the data set), %2 the median of its one solve time in seconds.</extracomment>
        <translation>%1: 1 время сборки, медиана %2 с.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n solve times, median %2 s.</source>
        <translation>
            <numerusform>%1: %n время сборки, медиана %2 с.</numerusform>
            <numerusform>%1: %n времени сборки, медиана %2 с.</numerusform>
            <numerusform>%1: %n времён сборки, медиана %2 с.</numerusform>
        </translation>
    </message>
    <message>
        <source>--size and --scale: %1x%2 pixels is more than an image can hold here (at most %3 a side, %L4 pixels in all)</source>
        <translation>--size и --scale: %1x%2 пикселей — больше, чем здесь вмещает изображение (не больше %3 по стороне, всего %L4 пикселей)</translation>
    </message>
    <message>
        <source>The text holds no set of solves.</source>
        <translation>В тексте нет ни одного набора сборок.</translation>
    </message>
    <message>
        <source>The folder of the settings file cannot be created.</source>
        <translation>Не удаётся создать папку файла настроек.</translation>
    </message>
    <message>
        <source>The settings file&apos;s lock file is in use or cannot be removed.</source>
        <translation>Файл блокировки файла настроек занят или не удаётся его удалить.</translation>
    </message>
    <message>
        <source>The settings file&apos;s lock file cannot be created.</source>
        <translation>Не удаётся создать файл блокировки файла настроек.</translation>
    </message>
    <message>
        <source>The settings file cannot be written.</source>
        <translation>Не удаётся записать файл настроек.</translation>
    </message>
    <message>
        <source>Tamberlune: the chart title could not be stored in %1. %2</source>
        <translation>Tamberlune: не удалось сохранить заголовок графика в %1. %2</translation>
    </message>
    <message>
        <source>Tamberlune: the target time could not be stored in %1. %2</source>
        <translation>Tamberlune: не удалось сохранить целевое время в %1. %2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The title drawn above the chart.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Заголовок над графиком.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Level of detail:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;A multiplier on the variance of the current samples, from which the Gaussian kernel of the density estimate is computed. In practice it narrows or widens the &amp;quot;width&amp;quot; of each data point, so the curve comes out sharper or smoother. &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;At one extreme every single time makes a spike of its own; at the other the curve is a formless blob. A value in between is the best way to &amp;quot;scout for structure&amp;quot; in the data. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Уровень детализации:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Множитель дисперсии текущих выборок, по которому вычисляется гауссово ядро оценки плотности. На практике он сужает или расширяет «ширину» каждой точки данных, и кривая получается резче или глаже. &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;В одной крайности каждое время даёт отдельный пик, в другой кривая становится бесформенным пятном. Значение посередине — лучший способ «нащупать структуру» в данных. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Draws the 25%, 50% and 75% cumulative lines (the value is the share of the area under the curve, which adds up to 100%). At a high level of detail (very jagged lines and spikes) these lines are unreliable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Рисует накопительные линии 25&#x202f;%, 50&#x202f;% и 75&#x202f;% (значение — доля площади под кривой, которая в сумме даёт 100&#x202f;%). При высоком уровне детализации (очень рваные линии и пики) эти линии ненадёжны.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n solves</source>
        <translation>
            <numerusform>%n сборка</numerusform>
            <numerusform>%n сборки</numerusform>
            <numerusform>%n сборок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The statistics panel shows %1 of its %n rows.</source>
        <extracomment>Read by screen readers. %n is how many rows the panel has, %1 how many of them fit.</extracomment>
        <translation>
            <numerusform>Панель статистики показывает %1 из %n строки.</numerusform>
            <numerusform>Панель статистики показывает %1 из %n строк.</numerusform>
            <numerusform>Панель статистики показывает %1 из %n строк.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n data files given; at most two can be charted.</source>
        <translation>
            <numerusform>Указан %n файл данных; на графике можно показать не больше двух.</numerusform>
            <numerusform>Указано %n файла данных; на графике можно показать не больше двух.</numerusform>
            <numerusform>Указано %n файлов данных; на графике можно показать не больше двух.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Closes a list of sets cut short: %n more are not listed.</extracomment>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n sets of solves; choose one:</source>
        <translation>
            <numerusform>В файле %n набор сборок; выберите один:</numerusform>
            <numerusform>В файле %n набора сборок; выберите один:</numerusform>
            <numerusform>В файле %n наборов сборок; выберите один:</numerusform>
        </translation>
    </message>
    <message>
        <source>What the second data set shows, when not what --show says.</source>
        <translation>Что показывает второй набор данных, если не то, что задаёт --show.</translation>
    </message>
    <message>
        <source>One phase of each solve instead of its total: total, its number, or its name (such as Cross or F2L).</source>
        <translation>Одна фаза каждой сборки вместо общего времени: total, её номер или название (например, Cross или F2L).</translation>
    </message>
    <message>
        <source>Only the last N solves of each set.</source>
        <translation>Только последние N сборок каждого набора.</translation>
    </message>
    <message>
        <source>Only the solves from this one on: a solve number, or a date written YYYY-MM-DD.</source>
        <translation>Только сборки начиная с этой: номер сборки или дата в виде YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Only the solves up to this one: a solve number or a date.</source>
        <translation>Только сборки до этой: номер сборки или дата.</translation>
    </message>
    <message>
        <source>Compare one file with itself (%1): the newer part is drawn in front, the older behind.</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>Сравнивает файл с самим собой (%1): более новая часть спереди, более старая позади.</translation>
    </message>
    <message>
        <source>single, mo3, ao5, ao12, ao50 or ao100</source>
        <translation>single, mo3, ao5, ao12, ao50 или ao100</translation>
    </message>
    <message>
        <source>--second-show needs a second data file</source>
        <translation>для --second-show нужен второй файл данных</translation>
    </message>
    <message>
        <source>a whole number from 1 up</source>
        <translation>целое число от 1</translation>
    </message>
    <message>
        <source>a solve number, or a date written YYYY-MM-DD</source>
        <translation>номер сборки или дата в виде YYYY-MM-DD</translation>
    </message>
    <message>
        <source>one of %1</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>одно из %1</translation>
    </message>
    <message>
        <source>--compare takes one data file, not two</source>
        <translation>--compare принимает один файл данных, а не два</translation>
    </message>
    <message>
        <source>--compare cannot be combined with --last, --from or --to</source>
        <translation>--compare нельзя сочетать с --last, --from или --to</translation>
    </message>
    <message>
        <source>--details needs --print-stats</source>
        <translation>для --details нужен --print-stats</translation>
    </message>
    <message>
        <source>--compare month: %1 holds no dated solves</source>
        <translation>--compare month: в %1 нет сборок с датой</translation>
    </message>
    <message>
        <source>--phase: %1 has no phase &quot;%2&quot;</source>
        <translation>--phase: в %1 нет фазы «%2»</translation>
    </message>
    <message>
        <source>Solves</source>
        <extracomment>The session&apos;s details: how many attempts it holds, DNFs included.</extracomment>
        <translation>Сборки</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The session&apos;s details: the plain mean of the valid singles.</extracomment>
        <translation>Среднее арифметическое</translation>
    </message>
    <message>
        <source>Best %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>Лучшая %1</translation>
    </message>
    <message>
        <source>Current %1</source>
        <extracomment>The session&apos;s details: the latest average; %1 is its name such as ao5.</extracomment>
        <translation>Текущая %1</translation>
    </message>
    <message>
        <source>Session Details</source>
        <translation>Сведения о сессии</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the session&apos;s details as text.</extracomment>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Tamberlune: what the curves show could not be stored in %1: %2</source>
        <translation>Tamberlune: не удалось сохранить в %1, что показывают кривые: %2</translation>
    </message>
    <message>
        <source>Range of Solves</source>
        <translation>Диапазон сборок</translation>
    </message>
    <message>
        <source>1, or YYYY-MM-DD</source>
        <extracomment>A solve number or a date; &quot;YYYY-MM-DD&quot; is the date&apos;s form and stays as it is.</extracomment>
        <translation>1 или YYYY-MM-DD</translation>
    </message>
    <message>
        <source>From:</source>
        <extracomment>The first solve of a range of solves: a solve number or a date.</extracomment>
        <translation>От:</translation>
    </message>
    <message>
        <source>To:</source>
        <extracomment>The last solve of a range of solves: a solve number or a date.</extracomment>
        <translation>До:</translation>
    </message>
    <message>
        <source>no solves</source>
        <extracomment>What a data set holds after a comparison split the foreground.
----------
A set of solves in a timer&apos;s file that holds none.</extracomment>
        <translation>нет сборок</translation>
    </message>
    <message numerus="yes">
        <source>solves %1–%2 (%n solves)</source>
        <extracomment>What a data set holds after a comparison: the first and last solve&apos;s numbers.</extracomment>
        <translation>
            <numerusform>сборки %1–%2 (%n сборка)</numerusform>
            <numerusform>сборки %1–%2 (%n сборки)</numerusform>
            <numerusform>сборки %1–%2 (%n сборок)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <extracomment>%1 is what the set holds (&quot;solves 1–200 (200 solves)&quot;), %2 and %3 are dates.</extracomment>
        <translation>%1, с %2 по %3</translation>
    </message>
    <message>
        <source>Single</source>
        <extracomment>In the &quot;Show&quot; menu: each solve&apos;s own time, as against an average of several.</extracomment>
        <translation>Сингл</translation>
    </message>
    <message>
        <source>Phase</source>
        <extracomment>A submenu of the chart: which phase of each solve the curves show.</extracomment>
        <translation>Фаза</translation>
    </message>
    <message>
        <source>Session Details…</source>
        <extracomment>Opens a small window with each set&apos;s count, mean, σ, best and current averages.</extracomment>
        <translation>Сведения о сессии…</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A submenu of the chart: what the curves are drawn from, singles or an average.</extracomment>
        <translation>Показать</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>In the &quot;Solves&quot; menu: every solve of each set.</extracomment>
        <translation>Все</translation>
    </message>
    <message>
        <source>Range…</source>
        <extracomment>In the &quot;Solves&quot; menu: asks for the first and last solve, by number or date.</extracomment>
        <translation>Диапазон…</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>A submenu of the chart: splits the foreground into a newer part (in front) and an older one (behind).</extracomment>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Second Half against First</source>
        <translation>Вторая половина в сравнении с первой</translation>
    </message>
    <message>
        <source>This Month against the One Before</source>
        <translation>Этот месяц в сравнении с предыдущим</translation>
    </message>
    <message>
        <source>Foreground: %1. Background: %2.</source>
        <extracomment>The notice after a comparison; %1 and %2 say what each set now holds.</extracomment>
        <translation>Передний план: %1. Фон: %2.</translation>
    </message>
    <message>
        <source>The foreground holds no dated solves to compare by month.</source>
        <translation>На переднем плане нет сборок с датой для сравнения по месяцам.</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>In the &quot;Phase&quot; menu: each solve&apos;s whole time, not one of its phases.</extracomment>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Phase %1</source>
        <extracomment>In the &quot;Phase&quot; menu, for a phase the file does not name.
----------
The caption of a chart of one phase the file does not name.</extracomment>
        <translation>Фаза %1</translation>
    </message>
    <message>
        <source>Last layer</source>
        <extracomment>In the &quot;Phase&quot; menu: the steps after the F2L slots, summed.</extracomment>
        <translation>Последний слой</translation>
    </message>
    <message>
        <source>Worst %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>Худшая %1</translation>
    </message>
    <message>
        <source>Average %1</source>
        <extracomment>The panel&apos;s trimmed mean of the averages; %1 is an average&apos;s name such as ao5.</extracomment>
        <translation>Средняя %1</translation>
    </message>
    <message>
        <source>Median %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>Медиана %1</translation>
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
        <translation>Ползунок «Детализация», от 0 до 999 (по умолчанию 500).</translation>
    </message>
    <message>
        <source>Pixels of the image for each pixel of the chart (default 1).</source>
        <translation>Число пикселей изображения на каждый пиксель графика (по умолчанию 1).</translation>
    </message>
    <message>
        <source>Quartile markers of main, second, both or none (default main).</source>
        <extracomment>main, second, both, none stay as they are: they are the option&apos;s values.</extracomment>
        <translation>Отметки квартилей первого набора (main), второго (second), обоих (both) или никакого (none); по умолчанию main.</translation>
    </message>
    <message>
        <source>The colour of the first data set (default #66CCFF).</source>
        <translation>Цвет первого набора данных (по умолчанию #66CCFF).</translation>
    </message>
    <message>
        <source>The colour of the second data set (default #FF8200).</source>
        <translation>Цвет второго набора данных (по умолчанию #FF8200).</translation>
    </message>
    <message>
        <source>What the curves and figures show: single, mo3, ao5, ao12, ao50 or ao100 (default single).</source>
        <extracomment>The words after the colon and the one after &quot;default&quot; stay as they are: they are the option&apos;s values.</extracomment>
        <translation>Что показывают кривые и показатели: single, mo3, ao5, ao12, ao50 или ao100 (по умолчанию single).</translation>
    </message>
    <message>
        <source>With --print-stats: each set&apos;s solves, DNFs, mean, σ, best and current averages, one line each as &quot;Label: value&quot;, the labels in English.</source>
        <translation>С --print-stats: сборки, DNF, среднее, σ, лучшие и текущие средние каждого набора, по строке в виде «Подпись: значение», подписи на английском.</translation>
    </message>
    <message>
        <source>Solves</source>
        <comment>submenu</comment>
        <extracomment>A submenu of the chart: which of each set&apos;s solves the curves are drawn from. Not the count of solves in Session Details, which is a text of its own.</extracomment>
        <translation>Сборки</translation>
    </message>
    <message numerus="yes">
        <source>The curves show each set&apos;s %1; %n DNF averages are left out.</source>
        <extracomment>Read by screen readers. %1 is the average&apos;s name (ao5, mo3), which stays as it is.</extracomment>
        <translation>
            <numerusform>Кривые показывают %1 каждого набора; %n среднее DNF не учтено.</numerusform>
            <numerusform>Кривые показывают %1 каждого набора; %n средних DNF не учтены.</numerusform>
            <numerusform>Кривые показывают %1 каждого набора; %n средних DNF не учтены.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % (%2 of %3 %4)</source>
        <extracomment>%4 is an average&apos;s name such as ao5 or mo3, which stays as it is and takes no plural ending: &quot;52.9 % (1,238 of 2,341 ao5)&quot;, DNF averages counted.</extracomment>
        <translation>%1&#x202f;% (%2 из %3 %4)</translation>
    </message>
    <message>
        <source>Times typed in</source>
        <extracomment>A session of times typed in by hand, not timed by the timer.</extracomment>
        <translation>Введённые вручную времена</translation>
    </message>
    <message>
        <source>Online competition</source>
        <translation>Онлайн-соревнование</translation>
    </message>
    <message>
        <source>Online battle</source>
        <translation>Онлайн-поединок</translation>
    </message>
    <message>
        <source>Remote timer</source>
        <translation>Удалённый таймер</translation>
    </message>
    <message>
        <source>Edges only</source>
        <translation>Только рёбра</translation>
    </message>
    <message>
        <source>Corners only</source>
        <translation>Только углы</translation>
    </message>
    <message>
        <source>BLD helper</source>
        <translation>Помощник BLD</translation>
    </message>
    <message>
        <source>3x3x3 custom</source>
        <extracomment>A 3x3x3 session with scrambles the user set up.</extracomment>
        <translation>3x3x3 пользовательский</translation>
    </message>
    <message>
        <source>Last slot + last layer</source>
        <translation>Последний слот + последний слой</translation>
    </message>
    <message>
        <source>Cross solved</source>
        <extracomment>Scrambles with the cross already solved, to train the first two layers.</extracomment>
        <translation>Крест собран</translation>
    </message>
    <message>
        <source>Easy cross</source>
        <translation>Лёгкий крест</translation>
    </message>
    <message>
        <source>Easy XCross</source>
        <translation>Лёгкий XCross</translation>
    </message>
    <message>
        <source>Roux second block</source>
        <translation>Второй блок Roux</translation>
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
        <translation>Только двойные повороты</translation>
    </message>
    <message>
        <source>%1 no bar</source>
        <extracomment>A puzzle&apos;s scrambles that leave no solved bar.</extracomment>
        <translation>%1 без полосы</translation>
    </message>
    <message>
        <source>%1 edges</source>
        <extracomment>Only the edges of a big cube are scrambled.</extracomment>
        <translation>%1 рёбра</translation>
    </message>
    <message>
        <source>Megaminx 2-gen %1</source>
        <extracomment>A Megaminx scrambled with R and U turns only; keep the angle brackets.</extracomment>
        <translation>Мегаминкс 2-gen %1</translation>
    </message>
    <message>
        <source>Megaminx last slot + last layer</source>
        <translation>Мегаминкс: последний слот + последний слой</translation>
    </message>
    <message>
        <source>Megaminx PLL</source>
        <translation>Мегаминкс PLL</translation>
    </message>
    <message>
        <source>Megaminx last layer</source>
        <translation>Мегаминкс: последний слой</translation>
    </message>
    <message>
        <source>Pyraminx L4E</source>
        <translation>Пираминкс L4E</translation>
    </message>
    <message>
        <source>Pyraminx 4 tips</source>
        <translation>Пираминкс: 4 вершины</translation>
    </message>
    <message>
        <source>Pyraminx no bar</source>
        <translation>Пираминкс без полосы</translation>
    </message>
    <message>
        <source>Skewb no bar</source>
        <translation>Скьюб без полосы</translation>
    </message>
    <message>
        <source>Square-1 CSP</source>
        <translation>Скваер-1 CSP</translation>
    </message>
    <message>
        <source>15 puzzle</source>
        <translation>Игра в 15</translation>
    </message>
    <message>
        <source>8 puzzle</source>
        <translation>Игра в 8</translation>
    </message>
    <message>
        <source>Floppy Cube (1x3x3)</source>
        <translation>Флоппи-куб (1x3x3)</translation>
    </message>
    <message>
        <source>Tower Cube (2x2x3)</source>
        <translation>Тауэр-куб (2x2x3)</translation>
    </message>
    <message>
        <source>Domino (2x3x3)</source>
        <translation>Домино (2x3x3)</translation>
    </message>
    <message>
        <source>Gear Cube</source>
        <translation>Гир-куб</translation>
    </message>
    <message>
        <source>Kilominx</source>
        <translation>Киломинкс</translation>
    </message>
    <message>
        <source>Gigaminx</source>
        <translation>Гигаминкс</translation>
    </message>
    <message>
        <source>Helicopter Cube</source>
        <translation>Куб-вертолёт</translation>
    </message>
    <message>
        <source>Redi Cube</source>
        <translation>Реди-куб</translation>
    </message>
    <message>
        <source>Ivy Cube</source>
        <translation>Айви-куб</translation>
    </message>
    <message>
        <source>Master Pyraminx</source>
        <translation>Мастер-пираминкс</translation>
    </message>
    <message>
        <source>Pyraminx Crystal</source>
        <translation>Пираминкс-кристалл</translation>
    </message>
    <message>
        <source>Siamese Cube (%1 block)</source>
        <extracomment>A Siamese Cube, two 3x3x3s sharing a block of the size in %1.</extracomment>
        <translation>Сиамский куб (блок %1)</translation>
    </message>
    <message>
        <source>Super Floppy</source>
        <translation>Супер-флоппи</translation>
    </message>
    <message>
        <source>Super Square-1</source>
        <translation>Супер Скваер-1</translation>
    </message>
    <message>
        <source>Bicube</source>
        <translation>Бикуб</translation>
    </message>
    <message>
        <source>Bandaged Square-1</source>
        <translation>Бандажный Скваер-1</translation>
    </message>
    <message>
        <source>%1 relay</source>
        <extracomment>A relay of several puzzles solved in one go; %1 names them (&quot;2-4&quot;: 2x2x2 to 4x4x4).</extracomment>
        <translation>Эстафета %1</translation>
    </message>
    <message>
        <source>%1 With Feet</source>
        <translation>%1 ногами</translation>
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
        <translation>1 сборка, DNF</translation>
    </message>
    <message numerus="yes">
        <source>%n solves, all DNF</source>
        <translation>
            <numerusform>%n сборка, все DNF</numerusform>
            <numerusform>%n сборки, все DNF</numerusform>
            <numerusform>%n сборок, все DNF</numerusform>
        </translation>
    </message>
    <message>
        <source>Print every figure of every set to standard output as one JSON document and exit.</source>
        <translation>Выводит все показатели каждого набора в стандартный вывод одним документом JSON и завершает работу.</translation>
    </message>
    <message>
        <source>seconds or clock</source>
        <extracomment>The words stay as they are: they are the option&apos;s values.</extracomment>
        <translation>seconds или clock</translation>
    </message>
    <message>
        <source>--json and --print-stats both print to standard output: choose one</source>
        <translation>--json и --print-stats оба пишут в стандартный вывод: выберите одно</translation>
    </message>
    <message numerus="yes">
        <source>Phases left out: %n</source>
        <extracomment>Phases of solves (Cross, F2L...) whose recorded times cannot be true.</extracomment>
        <translation>
            <numerusform>Пропущено фаз: %n</numerusform>
            <numerusform>Пропущено фаз: %n</numerusform>
            <numerusform>Пропущено фаз: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tamberlune: how times are written could not be stored in %1: %2</source>
        <translation>Tamberlune: не удалось сохранить в %1, как записываются времена: %2</translation>
    </message>
    <message>
        <source>Clock Times (1:16.16)</source>
        <extracomment>A check item of the chart menu: times of a minute or more written as timers write them, such as 1:16.16 for 76.16 seconds.</extracomment>
        <translation>Время в минутах (1:16.16)</translation>
    </message>
    <message>
        <source>Last %1</source>
        <extracomment>In the &quot;Solves&quot; menu: the most recent solves of each set; %1 is how many (100 or 1 000), written as the language groups counts.</extracomment>
        <translation>Последние %1</translation>
    </message>
    <message>
        <source>Last %1 against the %1 Before</source>
        <extracomment>In the &quot;Compare&quot; menu: the most recent solves against as many before them; %1 is how many (100 or 1 000), written as the language groups counts.</extracomment>
        <translation>Последние %1 в сравнении с %1 до них</translation>
    </message>
    <message>
        <source>Mean %1</source>
        <extracomment>The plain mean of every shown average; %1 is an average&apos;s name such as ao5, which stays as it is (&quot;Mean ao5&quot; beside &quot;Average ao5&quot;, the trimmed one).</extracomment>
        <translation>Среднее арифметическое %1</translation>
    </message>
    <message>
        <source>How times are written: seconds, or clock for 1:16.16 from a minute on (default seconds).</source>
        <extracomment>The words &quot;seconds&quot; and &quot;clock&quot; stay as they are: they are the option&apos;s values.</extracomment>
        <translation>Как записываются времена: seconds или clock, то есть 1:16.16 начиная с минуты (по умолчанию seconds).</translation>
    </message>
    <message>
        <source>The caption is shortened to fit the chart.</source>
        <translation>Подпись сокращена, чтобы поместиться на графике.</translation>
    </message>
    <message>
        <source>The Trim slider, 1 to 1000 (default 1000), or fit: the axis ends past the bulk of the solves, short of slow outliers.</source>
        <translation>Ползунок «Обрезка», от 1 до 1000 (по умолчанию 1000), или fit: ось заканчивается за основной массой сборок, до медленных выбросов.</translation>
    </message>
    <message>
        <source>fit or a whole number from 1 to 1000</source>
        <extracomment>&quot;fit&quot; is the option&apos;s value and stays as it is.</extracomment>
        <translation>fit или целое число от 1 до 1000</translation>
    </message>
    <message>
        <source>--output: nothing to draw: no set holds a valid %1</source>
        <translation>--output: нечего рисовать: ни в одном наборе нет допустимого значения %1</translation>
    </message>
    <message>
        <source>Too few solves in the foreground (%1): this comparison needs at least %2.</source>
        <extracomment>Why a comparison is greyed out: %1 is the foreground&apos;s solves, %2 those it needs.</extracomment>
        <translation>Слишком мало сборок на переднем плане (%1): для этого сравнения нужно не меньше %2.</translation>
    </message>
    <message>
        <source>The foreground holds no solves in the month before its latest solve&apos;s month.</source>
        <translation>На переднем плане нет сборок за месяц перед месяцем последней сборки.</translation>
    </message>
    <message>
        <source>%1: too few solves in %2 (%3): it needs at least %4</source>
        <extracomment>%1 is the option as given, %2 the file, %3 its solves, %4 those the comparison needs.</extracomment>
        <translation>%1: слишком мало сборок в %2 (%3): нужно не меньше %4</translation>
    </message>
    <message>
        <source>--compare month: %1 holds no solves in the month before its latest solve&apos;s</source>
        <translation>--compare month: в %1 нет сборок за месяц перед месяцем последней сборки</translation>
    </message>
    <message>
        <source>a solve number from 1 to %1, or a date from %2 to %3 written YYYY-MM-DD</source>
        <extracomment>What a field of the Range dialog takes: %1 the last solve number, %2 and %3 dates.</extracomment>
        <translation>номер сборки от 1 до %1 или дата с %2 по %3 в виде YYYY-MM-DD</translation>
    </message>
    <message>
        <source>a solve number from 1 to %1</source>
        <extracomment>What a field of the Range dialog takes when no solve has a date.</extracomment>
        <translation>номер сборки от 1 до %1</translation>
    </message>
    <message>
        <source>“%1” is not %2.</source>
        <extracomment>%1 is what was typed, %2 what the field takes.</extracomment>
        <translation>«%1» — не %2.</translation>
    </message>
    <message>
        <source>There is no solve %1: the numbers run from 1 to %2.</source>
        <translation>Сборки %1 нет: номера идут от 1 до %2.</translation>
    </message>
    <message>
        <source>These solves have no dates: give solve numbers.</source>
        <translation>У этих сборок нет дат: укажите номера сборок.</translation>
    </message>
    <message>
        <source>No solves yet.</source>
        <translation>Сборок пока нет.</translation>
    </message>
    <message>
        <source>Solves 1 to %1</source>
        <extracomment>The solve numbers the Range dialog can take.</extracomment>
        <translation>Сборки с 1 по %1</translation>
    </message>
    <message>
        <source>%1; no dates.</source>
        <extracomment>%1 is &quot;Solves 1 to 3,000&quot;.</extracomment>
        <translation>%1; дат нет.</translation>
    </message>
    <message>
        <source>%1; dates %2 to %3.</source>
        <extracomment>%1 is &quot;Solves 1 to 3,000&quot;, %2 and %3 the first and last day with a solve.</extracomment>
        <translation>%1; даты с %2 по %3.</translation>
    </message>
    <message>
        <source>Give the first solve, the last, or both.</source>
        <translation>Укажите первую сборку, последнюю или обе.</translation>
    </message>
    <message>
        <source>From comes after To.</source>
        <translation>«От» позже, чем «До».</translation>
    </message>
    <message>
        <source>No solve lies in that range: the dates run from %1 to %2.</source>
        <translation>В этом диапазоне нет сборок: даты идут с %1 по %2.</translation>
    </message>
    <message>
        <source>Fit to the Solves</source>
        <extracomment>Sets Trim so that the axis ends just past most solves, short of the slow outliers.</extracomment>
        <translation>Подогнать под сборки</translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <extracomment>Read by screen readers: %1 is the chart&apos;s caption (&quot;Last 100 solves&quot;, &quot;Newer: solves 121–240; Older: solves 1–120&quot;).</extracomment>
        <translation>Показано: %1.</translation>
    </message>
    <message>
        <source>Singles</source>
        <extracomment>In the caption of a chart whose two sets show different figures: each solve&apos;s own time.</extracomment>
        <translation>Синглы</translation>
    </message>
    <message>
        <source>Solves %1–%2</source>
        <extracomment>The caption of a chart of a range of solves: the first and last solve&apos;s numbers.</extracomment>
        <translation>Сборки %1–%2</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <extracomment>The caption of a chart of a range of solves given by a solve number and a date.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>solve %1</source>
        <extracomment>A part of a comparison that holds one solve: its number.</extracomment>
        <translation>сборка %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>The caption of a chart of the solves from a date on.</extracomment>
        <translation>С %1</translation>
    </message>
    <message>
        <source>From solve %1</source>
        <extracomment>The caption of a chart of the solves from a solve number on.</extracomment>
        <translation>Со сборки %1</translation>
    </message>
    <message>
        <source>Up to %1</source>
        <extracomment>The caption of a chart of the solves up to a date.</extracomment>
        <translation>По %1</translation>
    </message>
    <message>
        <source>Solves 1–%1</source>
        <extracomment>The caption of a chart of the first solves, up to a solve number.</extracomment>
        <translation>Сборки 1–%1</translation>
    </message>
    <message>
        <source>The last solve</source>
        <extracomment>The caption of a chart of the one latest solve.</extracomment>
        <translation>Последняя сборка</translation>
    </message>
    <message numerus="yes">
        <source>Last %n solves</source>
        <translation>
            <numerusform>Последние %n сборка</numerusform>
            <numerusform>Последние %n сборки</numerusform>
            <numerusform>Последние %n сборок</numerusform>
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
        <translation>сборки %1–%2</translation>
    </message>
    <message>
        <source>Newer: %1</source>
        <translation>Новые: %1</translation>
    </message>
    <message>
        <source>Older: %1</source>
        <extracomment>The caption&apos;s line for the older part of a comparison, drawn behind.</extracomment>
        <translation>Старые: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 % (%2 of %3 attempts)</source>
        <extracomment>A share of every attempt at or under a time, DNFs counted: &quot;63.2 % (1,480 of 2,345 attempts)&quot;.</extracomment>
        <translation>
            <numerusform>%1&#x202f;% (%2 из %3 попытки)</numerusform>
            <numerusform>%1&#x202f;% (%2 из %3 попыток)</numerusform>
            <numerusform>%1&#x202f;% (%2 из %3 попыток)</numerusform>
        </translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels, at most 30000 a side and 100,000,000 in all (the chart area&apos;s size in a new window).</source>
        <translation>Размер графика в пикселях: не больше 30000 по стороне и 100 миллионов всего (размер области графика в новом окне).</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is too large: at most %3</source>
        <translation>--%1: «%2» — слишком большое значение: не больше %3</translation>
    </message>
    <message>
        <source>--phase: the phase is empty; give total, a phase&apos;s number or its name</source>
        <translation>--phase: фаза не указана; укажите total, номер фазы или её название</translation>
    </message>
    <message>
        <source>The unfinished read of %1 for the foreground was given up for this one.</source>
        <translation>Незаконченное чтение %1 для переднего плана отменено в пользу этого.</translation>
    </message>
    <message>
        <source>The unfinished read of %1 for the background was given up for this one.</source>
        <translation>Незаконченное чтение %1 для фона отменено в пользу этого.</translation>
    </message>
    <message>
        <source>Still reading %1 for the foreground.</source>
        <translation>Всё ещё идёт чтение %1 для переднего плана.</translation>
    </message>
    <message>
        <source>Still reading %1 for the background.</source>
        <translation>Всё ещё идёт чтение %1 для фона.</translation>
    </message>
    <message>
        <source>--from %1 comes after --to %2, so no solve is between them.</source>
        <translation>--from %1 позже, чем --to %2, поэтому между ними нет ни одной сборки.</translation>
    </message>
    <message numerus="yes">
        <source>--from %1 is past the last solve: there are %n.</source>
        <translation>
            <numerusform>--from %1 — дальше последней сборки: всего %n сборка.</numerusform>
            <numerusform>--from %1 — дальше последней сборки: всего %n сборки.</numerusform>
            <numerusform>--from %1 — дальше последней сборки: всего %n сборок.</numerusform>
        </translation>
    </message>
    <message>
        <source>No solve has a date, so a range of dates holds none of them.</source>
        <translation>Ни у одной сборки нет даты, поэтому в диапазон дат не попадает ни одна.</translation>
    </message>
    <message>
        <source>No solve is dated in that range.</source>
        <translation>Нет ни одной сборки с датой из этого диапазона.</translation>
    </message>
    <message>
        <source>No solve is in that range.</source>
        <translation>В этом диапазоне нет ни одной сборки.</translation>
    </message>
    <message>
        <source>The settings file is a folder.</source>
        <translation>Файл настроек — это папка.</translation>
    </message>
    <message>
        <source>The settings file is a device, a pipe or a socket.</source>
        <translation>Файл настроек — это устройство, канал или сокет.</translation>
    </message>
    <message>
        <source>The settings file cannot be read: %1</source>
        <translation>Не удаётся прочитать файл настроек: %1</translation>
    </message>
    <message>
        <source>Tamberlune: the settings in %1 are not read or stored. %2</source>
        <translation>Tamberlune: настройки в %1 не читаются и не сохраняются. %2</translation>
    </message>
    <message>
        <source>No set holds a solve there, so the chart stays as it was.</source>
        <translation>Ни в одном наборе там нет сборок, поэтому график остался прежним.</translation>
    </message>
    <message>
        <source>No set holds a solve in the chosen range of solves.</source>
        <translation>Ни в одном наборе нет сборок в выбранном диапазоне сборок.</translation>
    </message>
    <message>
        <source>No set holds a valid %1 (too few solves, or only DNF averages), so the chart stays as it was.</source>
        <extracomment>%1 is an average&apos;s name, such as ao12.</extracomment>
        <translation>Ни в одном наборе нет допустимого значения %1 (слишком мало сборок или только средние DNF), поэтому график остался прежним.</translation>
    </message>
    <message>
        <source>No set holds a valid %1 among the chosen solves (too few solves, or only DNF averages).</source>
        <translation>Среди выбранных сборок ни в одном наборе нет допустимого значения %1 (слишком мало сборок или только средние DNF).</translation>
    </message>
    <message>
        <source>This is a file of solves read in this run; nothing was written.</source>
        <translation>Это файл сборок, прочитанный при этом запуске; ничего не записано.</translation>
    </message>
    <message>
        <source>Show how each set changed over time (%1): one curve a group, one block of figures a group.</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>Показывает, как менялся каждый набор со временем (%1): одна кривая на группу, один блок показателей на группу.</translation>
    </message>
    <message>
        <source>--by cannot be combined with --compare</source>
        <translation>--by нельзя сочетать с --compare</translation>
    </message>
    <message>
        <source>Longest streak ≤ %1: %2 (current %3)</source>
        <extracomment>A run of solves in a row at or under the target, as cubers count one.</extracomment>
        <translation>Больше всего подряд ≤ %1: %2 (сейчас %3)</translation>
    </message>
    <message>
        <source>--by %1: %2 holds no dated solves</source>
        <translation>--by %1: в %2 нет сборок с датой</translation>
    </message>
    <message numerus="yes">
        <source>--by %1: %2 holds %n solves without a date; group them by count, as --by 100</source>
        <translation>
            <numerusform>--by %1: в %2 %n сборка без даты; сгруппируйте по количеству, например --by 100</numerusform>
            <numerusform>--by %1: в %2 %n сборки без даты; сгруппируйте по количеству, например --by 100</numerusform>
            <numerusform>--by %1: в %2 %n сборок без даты; сгруппируйте по количеству, например --by 100</numerusform>
        </translation>
    </message>
    <message>
        <source>Week %1, %2</source>
        <extracomment>An ISO week of solves on the progress chart: %1 its number, %2 its year.</extracomment>
        <translation>Неделя %1, %2</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <extracomment>A run of solves on the progress chart by solve number: &quot;101–200&quot;.</extracomment>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n groups with fewer than 5 solves shown as dots</source>
        <translation>
            <numerusform>%n группа, где меньше 5 сборок, показана точками</numerusform>
            <numerusform>%n группы, где меньше 5 сборок, показаны точками</numerusform>
            <numerusform>%n групп, где меньше 5 сборок, показаны точками</numerusform>
        </translation>
    </message>
    <message>
        <source>Every second group shown: enlarge the chart for all</source>
        <translation>Показана каждая вторая группа: увеличьте график, чтобы увидеть все</translation>
    </message>
    <message numerus="yes">
        <source>Too small for %n groups: enlarge the chart</source>
        <translation>
            <numerusform>Слишком мало места для %n группы: увеличьте график</numerusform>
            <numerusform>Слишком мало места для %n групп: увеличьте график</numerusform>
            <numerusform>Слишком мало места для %n групп: увеличьте график</numerusform>
        </translation>
    </message>
    <message>
        <source>Tamberlune: how the solves are grouped to show progress could not be stored in %1: %2</source>
        <translation>Tamberlune: не удалось сохранить в %1, как группировать сборки для прогресса: %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>A submenu of the chart: draws each set&apos;s distribution group by group (month by month, say), stacked, to show how the times change.</extracomment>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>In the &quot;Progress&quot; menu: the usual chart, not split into groups.</extracomment>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>By Month</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each calendar month.</extracomment>
        <translation>По месяцам</translation>
    </message>
    <message>
        <source>By Week</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each week, Monday to Sunday.</extracomment>
        <translation>По неделям</translation>
    </message>
    <message>
        <source>Every %1 Solves</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each run of %1 solves in solve order; %1 is 100 or 1 000, written as the language groups counts.</extracomment>
        <translation>Каждые %1 сборок</translation>
    </message>
    <message>
        <source>No solve of these sets has a date.</source>
        <extracomment>A tool tip of &quot;By Month&quot; and &quot;By Week&quot; when they cannot be chosen.</extracomment>
        <translation>Ни у одной сборки этих наборов нет даты.</translation>
    </message>
    <message numerus="yes">
        <source>A progress chart of %n groups, the oldest at the top.</source>
        <extracomment>Read by screen readers: the chart shows one stacked curve per group of solves.</extracomment>
        <translation>
            <numerusform>График прогресса из %n группы, самая старая сверху.</numerusform>
            <numerusform>График прогресса из %n групп, самая старая сверху.</numerusform>
            <numerusform>График прогресса из %n групп, самая старая сверху.</numerusform>
        </translation>
    </message>
    <message>
        <source>By month</source>
        <extracomment>The caption of the progress chart: one ridge for each calendar month.</extracomment>
        <translation>По месяцам</translation>
    </message>
    <message>
        <source>By week</source>
        <extracomment>The caption of the progress chart: one ridge for each week.</extracomment>
        <translation>По неделям</translation>
    </message>
    <message>
        <source>Every %1 solves</source>
        <extracomment>The caption of the progress chart: one ridge for each run of %1 solves (100 or 1 000, written as the language groups counts).</extracomment>
        <translation>Каждые %1 сборок</translation>
    </message>
    <message>
        <source>Longest streak ≤ %1</source>
        <extracomment>Session Details: the most attempts in a row at or under the target (%1, a time); a DNF ends a run.</extracomment>
        <translation>Больше всего подряд ≤ %1</translation>
    </message>
    <message>
        <source>Current streak</source>
        <extracomment>Session Details: the attempts in a row at or under the target up to the last one.</extracomment>
        <translation>Сейчас подряд</translation>
    </message>
    <message>
        <source>Streak %1 · now %2</source>
        <extracomment>Under a set&apos;s share in the target&apos;s label: the longest run of solves in a row at or under the target (%1) and the run up to the last solve (%2). Keep it short.</extracomment>
        <translation>Подряд %1 · сейчас %2</translation>
    </message>
</context>
</TS>
