<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>TimesDistributionDialog</name>
    <message>
        <source>Foreground</source>
        <translation>Primer plano</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>No times pasted yet.</source>
        <translation>Todavía no se han pegado tiempos.</translation>
    </message>
    <message>
        <source>Solve time distribution chart</source>
        <translation>Gráfico de la distribución de tiempos de resolución</translation>
    </message>
    <message>
        <source>Choose the main chart color</source>
        <translation>Elegir el color principal del gráfico</translation>
    </message>
    <message>
        <source>Choose the secondary chart color</source>
        <translation>Elegir el color secundario del gráfico</translation>
    </message>
    <message>
        <source>Tamberlune</source>
        <translation>Tamberlune</translation>
    </message>
    <message>
        <source>Chart Title</source>
        <translation>Título del gráfico</translation>
    </message>
    <message>
        <source>Detail</source>
        <extracomment>The slider&apos;s label: how finely the curve follows the single times, from a smooth hill to a spike per solve. A level, not a &quot;Details&quot; button.</extracomment>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>The slider&apos;s label: cuts the slowest times (outliers) off the chart. A verb or noun for cutting off, the same word as in the slider&apos;s tool tip.</extracomment>
        <translation>Recorte</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Trim slow results:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Remove outliers on the slow end of the distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Recortar los resultados lentos:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Quita los valores atípicos del extremo lento de la distribución&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Computes typical statistics on the distributions. The MoXAO5 splits the data sequentially and computes strict AO5 values, and then averages them together.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Calcula las estadísticas habituales de las distribuciones. El MoXAO5 divide los datos en orden, calcula valores AO5 estrictos y luego los promedia.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Stats</source>
        <translation>Mostrar estadísticas</translation>
    </message>
    <message>
        <source>Paste data</source>
        <translation>Pegar datos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change color of the foreground distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cambiar el color de la distribución en primer plano&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Quartiles</source>
        <translation>Cuartiles</translation>
    </message>
    <message>
        <source>Paste 2nd Data</source>
        <extracomment>Pastes the second data set: a set of solve times drawn behind the first for comparison. Write &quot;2nd&quot; the way every other text of the language does.</extracomment>
        <translation>Pegar 2.º conjunto</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change color of the background distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cambiar el color de la distribución de fondo&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copy current screenshot to clipboard. Then paste it in your favorite software, discord, or other digital content processor that accepts images. Note: data is raster and depends on the resolution of the current screen and window size.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copia la imagen actual al portapapeles. Después puedes pegarla en tu programa favorito, en Discord o en cualquier otra aplicación que acepte imágenes. Nota: la imagen es un mapa de bits y depende de la resolución de la pantalla actual y del tamaño de la ventana.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save current image to disk. Note that size is dependent on screen resolution and window size.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Guarda la imagen actual en el disco. Ten en cuenta que el tamaño depende de la resolución de la pantalla y del tamaño de la ventana.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Peor</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>MoXAo5</source>
        <translation>MoXAo5</translation>
    </message>
    <message>
        <source>Save chart to disk</source>
        <translation>Guardar el gráfico en el disco</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1:
%2</source>
        <translation>No se pudo guardar el gráfico en %1:
%2</translation>
    </message>
    <message>
        <source>Draw the chart into FILE (.png, .svg or .pdf) and exit.</source>
        <translation>Dibuja el gráfico en FILE (.png, .svg o .pdf) y termina.</translation>
    </message>
    <message>
        <source>Print the statistics panel&apos;s rows to standard output and exit.</source>
        <translation>Escribe las filas del panel de estadísticas en la salida estándar y termina.</translation>
    </message>
    <message>
        <source>The chart&apos;s title (none unless given).</source>
        <translation>El título del gráfico (ninguno si no se indica).</translation>
    </message>
    <message>
        <source>Leave the statistics panel out of the chart.</source>
        <translation>Deja el panel de estadísticas fuera del gráfico.</translation>
    </message>
    <message>
        <source>The session to read from the first file, by name or number.</source>
        <extracomment>A session as cubing timers name it: one named list of solves in the timer&apos;s file, such as one per puzzle. &quot;session&quot; in the option name stays English.</extracomment>
        <translation>La sesión que se lee del primer archivo, por nombre o número.</translation>
    </message>
    <message>
        <source>The session to read from the second file.</source>
        <translation>La sesión que se lee del segundo archivo.</translation>
    </message>
    <message>
        <source>Charts the distribution of solve times. Without --output, --print-stats or --json the window opens, with the files loaded.</source>
        <translation>Representa en un gráfico la distribución de los tiempos de resolución. Sin --output, --print-stats ni --json se abre la ventana, con los archivos cargados.</translation>
    </message>
    <message>
        <source>Solve times: a file, or - for standard input.</source>
        <translation>Tiempos de resolución: un archivo, o - para la entrada estándar.</translation>
    </message>
    <message>
        <source>The second data set, drawn behind the first.</source>
        <translation>El segundo conjunto de datos, dibujado detrás del primero.</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not %3</source>
        <translation>--%1: «%2» no es %3</translation>
    </message>
    <message>
        <source>standard input (-) can be read only once</source>
        <translation>la entrada estándar (-) solo se puede leer una vez</translation>
    </message>
    <message>
        <source>a data file name is empty</source>
        <translation>el nombre de un archivo de datos está vacío</translation>
    </message>
    <message>
        <source>--session needs a data file</source>
        <translation>--session necesita un archivo de datos</translation>
    </message>
    <message>
        <source>--second-session needs a second data file</source>
        <translation>--second-session necesita un segundo archivo de datos</translation>
    </message>
    <message>
        <source>--%1 needs --output or --print-stats</source>
        <translation>--%1 necesita --output o --print-stats</translation>
    </message>
    <message>
        <source>no data file given (a file, or - for standard input)</source>
        <translation>no se indicó ningún archivo de datos (un archivo, o - para la entrada estándar)</translation>
    </message>
    <message>
        <source>--output: the file name is empty</source>
        <translation>--output: el nombre del archivo está vacío</translation>
    </message>
    <message>
        <source>--output: &quot;%1&quot; does not end in .png, .svg or .pdf</source>
        <translation>--output: «%1» no termina en .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>a whole number from 0 to 999</source>
        <translation>un número entero de 0 a 999</translation>
    </message>
    <message>
        <source>main, second, both or none</source>
        <translation>main, second, both o none</translation>
    </message>
    <message>
        <source>a colour written #RRGGBB</source>
        <translation>un color escrito como #RRGGBB</translation>
    </message>
    <message>
        <source>a number above 0 and at most 16</source>
        <translation>un número mayor que 0 y como máximo 16</translation>
    </message>
    <message>
        <source>a size written WIDTHxHEIGHT, such as 800x400</source>
        <translation>un tamaño escrito como ANCHOxALTO, por ejemplo 800x400</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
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
        <translation>%1: no contiene tiempos de resolución</translation>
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
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>The chart has no area to draw.</source>
        <translation>El gráfico no tiene área para dibujar.</translation>
    </message>
    <message>
        <source>The chart could not be drawn.</source>
        <translation>No se pudo dibujar el gráfico.</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Copy Image at 2×</source>
        <translation>Copiar imagen a 2×</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Save at 2×…</source>
        <translation>Guardar a 2×…</translation>
    </message>
    <message>
        <source>CubeTime JSON</source>
        <translation>CubeTime JSON</translation>
    </message>
    <message>
        <source>csTimer backup</source>
        <translation>Copia de seguridad de csTimer</translation>
    </message>
    <message>
        <source>CubeDesk data export</source>
        <translation>Exportación de datos de CubeDesk</translation>
    </message>
    <message>
        <source>This is a database file (DCTimer), not a file of solve times this program reads.</source>
        <translation>Es un archivo de base de datos (DCTimer), no un archivo de tiempos de resolución que este programa pueda leer.</translation>
    </message>
    <message>
        <source>This is a binary file, not a text of solve times.</source>
        <translation>Es un archivo binario, no un texto de tiempos de resolución.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>No se puede leer el archivo: %1.</translation>
    </message>
    <message>
        <source>Standard input cannot be read.</source>
        <translation>No se puede leer la entrada estándar.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>The file is larger than 1 GiB.</source>
        <translation>El archivo es mayor que 1 GiB.</translation>
    </message>
    <message>
        <source>The file holds no set of solves.</source>
        <extracomment>A set of solves is one list of times in a timer&apos;s file (a session, an event); use the same word as for the chart&apos;s two data sets.</extracomment>
        <translation>El archivo no contiene ningún conjunto de resoluciones.</translation>
    </message>
    <message>
        <source>No set is called &quot;%1&quot;; the file holds:</source>
        <translation>Ningún conjunto se llama «%1»; el archivo contiene:</translation>
    </message>
    <message>
        <source>1 solve</source>
        <translation>1 resolución</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The caption of a chart of the solves between two dates.
----------
A part of a comparison by month: the first and last day it holds solves of.
----------
The days of a set&apos;s first and last solve.</extracomment>
        <translation>del %1 al %2</translation>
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
        <translation>Copia de seguridad de Cubic Timer</translation>
    </message>
    <message>
        <source>Twisty Timer backup</source>
        <translation>Copia de seguridad de Twisty Timer</translation>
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
        <translation>Tabla</translation>
    </message>
    <message>
        <source>csTimer statistics</source>
        <translation>Estadísticas de csTimer</translation>
    </message>
    <message>
        <source>CubeTime text</source>
        <translation>Texto de CubeTime</translation>
    </message>
    <message>
        <source>CubeDesk text</source>
        <translation>Texto de CubeDesk</translation>
    </message>
    <message>
        <source>Cubic Timer export</source>
        <translation>Exportación de Cubic Timer</translation>
    </message>
    <message>
        <source>Twisty Timer export</source>
        <translation>Exportación de Twisty Timer</translation>
    </message>
    <message>
        <source>DCTimer export</source>
        <translation>Exportación de DCTimer</translation>
    </message>
    <message>
        <source>Plain list</source>
        <translation>Lista simple</translation>
    </message>
    <message>
        <source>Target %1.</source>
        <translation>Objetivo %1.</translation>
    </message>
    <message>
        <source>%1: %2 at or below it.</source>
        <extracomment>Read by screen readers after &quot;Target %1.&quot;. %1 is &quot;Foreground&quot; or &quot;Background&quot;, %2 the share of its solves at or below the target time, as &quot;42.9 % (3 of 7)&quot;; &quot;it&quot; is the target time.</extracomment>
        <translation>%1: %2 en ese tiempo o por debajo.</translation>
    </message>
    <message>
        <source>A goal time in seconds, drawn as a line with each set&apos;s share at or below it; --print-stats prints the shares too.</source>
        <translation>Un tiempo objetivo en segundos, dibujado como una línea con la proporción de cada conjunto en ese tiempo o por debajo; --print-stats también imprime las proporciones.</translation>
    </message>
    <message>
        <source>a number of seconds above 0</source>
        <translation>un número de segundos mayor que 0</translation>
    </message>
    <message>
        <source>≤ %1: %2</source>
        <translation>≤ %1: %2</translation>
    </message>
    <message>
        <source>Set Target Time</source>
        <translation>Fijar tiempo objetivo</translation>
    </message>
    <message>
        <source>Target time in seconds:</source>
        <translation>Tiempo objetivo en segundos:</translation>
    </message>
    <message>
        <source>Set Target Time…</source>
        <extracomment>&quot;Set&quot; is the verb: asks for a goal time and draws it as a line on the chart.</extracomment>
        <translation>Fijar tiempo objetivo…</translation>
    </message>
    <message>
        <source>Remove Target Line</source>
        <translation>Quitar línea objetivo</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>≤ %1</source>
        <translation>≤ %1</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Objetivo %1</translation>
    </message>
    <message>
        <source>Choose a set of solves</source>
        <translation>Elige un conjunto de resoluciones</translation>
    </message>
    <message>
        <source>Timer files (*.txt *.csv *.tsv *.json);;All files (*)</source>
        <translation>Archivos de cronómetro (*.txt *.csv *.tsv *.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>No solve times found: the set is now empty.</source>
        <translation>No se encontraron tiempos de resolución: el conjunto ahora está vacío.</translation>
    </message>
    <message numerus="yes">
        <source>DNF left out: %n</source>
        <translation>
            <numerusform>DNF omitidos: %n</numerusform>
            <numerusform>DNF omitidos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Entries skipped: %n</source>
        <translation>
            <numerusform>Entradas omitidas: %n</numerusform>
            <numerusform>Entradas omitidas: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no text or file.</source>
        <translation>El portapapeles no contiene texto ni archivo.</translation>
    </message>
    <message>
        <source>Open data</source>
        <translation>Abrir datos</translation>
    </message>
    <message>
        <source>Open 2nd data</source>
        <translation>Abrir 2.º conjunto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer «%1».</translation>
    </message>
    <message>
        <source>The text cannot be read.</source>
        <translation>No se puede leer el texto.</translation>
    </message>
    <message>
        <source>Nothing loaded</source>
        <translation>No se cargó nada</translation>
    </message>
    <message>
        <source>%1
%2
Both data sets are as they were.</source>
        <translation>%1
%2
Los dos conjuntos siguen como estaban.</translation>
    </message>
    <message numerus="yes">
        <source>Solves read: %n</source>
        <translation>
            <numerusform>Resoluciones leídas: %n</numerusform>
            <numerusform>Resoluciones leídas: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The title is shortened to fit the chart.</source>
        <translation>El título se ha acortado para que quepa en el gráfico.</translation>
    </message>
    <message>
        <source>The target&apos;s label shows the shares without counts.</source>
        <translation>La etiqueta del objetivo muestra los porcentajes sin los recuentos.</translation>
    </message>
    <message>
        <source>The target&apos;s label is left out.</source>
        <translation>Se omite la etiqueta del objetivo.</translation>
    </message>
    <message>
        <source>The statistics panel is left out.</source>
        <translation>Se omite el panel de estadísticas.</translation>
    </message>
    <message>
        <source>The foreground&apos;s quartile labels are left out.</source>
        <translation>Se omiten las etiquetas de cuartiles del primer plano.</translation>
    </message>
    <message>
        <source>The background&apos;s quartile labels are left out.</source>
        <translation>Se omiten las etiquetas de cuartiles del fondo.</translation>
    </message>
    <message>
        <source>Too small for everything:</source>
        <extracomment>Read by screen readers before the list of what the chart left out.</extracomment>
        <translation>Demasiado pequeño para todo:</translation>
    </message>
    <message>
        <source>Paste times, drop a timer&apos;s file here, or press Ctrl+O</source>
        <translation>Pega tiempos, suelta aquí el archivo de un cronómetro o pulsa Ctrl+O</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>Times read as milliseconds</source>
        <translation>Tiempos leídos como milisegundos</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Megaminx</source>
        <translation>Megaminx</translation>
    </message>
    <message>
        <source>Pyraminx</source>
        <translation>Pyraminx</translation>
    </message>
    <message>
        <source>Skewb</source>
        <translation>Skewb</translation>
    </message>
    <message>
        <source>Square-1</source>
        <translation>Square-1</translation>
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
        <translation>Mirror Blocks</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>%1 One-Handed</source>
        <translation>%1 una mano</translation>
    </message>
    <message>
        <source>%1 Blindfolded</source>
        <translation>%1 a ciegas</translation>
    </message>
    <message>
        <source>%1 Fewest Moves</source>
        <translation>%1 menos movimientos</translation>
    </message>
    <message>
        <source>%1 Multi-Blind</source>
        <translation>%1 múltiples a ciegas</translation>
    </message>
    <message>
        <source>This is an OpenDocument spreadsheet: save it as CSV and open that.</source>
        <translation>Es una hoja de cálculo OpenDocument: guárdala como CSV y abre ese archivo.</translation>
    </message>
    <message>
        <source>This is an Excel workbook: save it as CSV and open that.</source>
        <translation>Es un libro de Excel: guárdalo como CSV y abre ese archivo.</translation>
    </message>
    <message>
        <source>This is a Numbers spreadsheet: export it as CSV and open that.</source>
        <translation>Es una hoja de cálculo de Numbers: expórtala como CSV y abre ese archivo.</translation>
    </message>
    <message>
        <source>Several sets are called &quot;%1&quot;; choose one by its number:</source>
        <translation>Varios conjuntos se llaman «%1»; elige uno por su número:</translation>
    </message>
    <message>
        <source>This file is a %1 with no solves.</source>
        <translation>Este archivo (%1) no contiene resoluciones.</translation>
    </message>
    <message>
        <source>a comma or a closing bracket is missing</source>
        <translation>falta una coma o un corchete de cierre</translation>
    </message>
    <message>
        <source>a comma or colon is missing</source>
        <translation>falta una coma o dos puntos</translation>
    </message>
    <message>
        <source>a text in quotes is not closed or not valid</source>
        <translation>un texto entre comillas no está cerrado o no es válido</translation>
    </message>
    <message>
        <source>more follows after the end of the JSON</source>
        <translation>hay más contenido tras el final del JSON</translation>
    </message>
    <message>
        <source>it is nested too deeply or too large</source>
        <translation>tiene demasiados niveles de anidación o es demasiado grande</translation>
    </message>
    <message>
        <source>a value is not valid</source>
        <translation>un valor no es válido</translation>
    </message>
    <message>
        <source>The JSON is broken.</source>
        <translation>El JSON no es válido.</translation>
    </message>
    <message>
        <source>The JSON is broken at line %1, column %2: %3.</source>
        <translation>El JSON no es válido en la línea %1, columna %2: %3.</translation>
    </message>
    <message>
        <source>Cubeast CSV</source>
        <translation>CSV de Cubeast</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>la escritura ha fallado</translation>
    </message>
    <message>
        <source>--size and --scale: the image would be %1x%2 pixels, less than 1 pixel a side</source>
        <translation>--size y --scale: la imagen tendría %1x%2 píxeles, menos de 1 píxel por lado</translation>
    </message>
    <message>
        <source>unknown option: --%1</source>
        <translation>opción desconocida: --%1</translation>
    </message>
    <message>
        <source>--target: &quot;%1&quot; rounds to 0.00 s; the target is kept to the hundredth and has to be at least 0.01</source>
        <translation>--target: «%1» se redondea a 0.00 s; el objetivo se guarda en centésimas y debe ser al menos 0.01</translation>
    </message>
    <message>
        <source>--size: &quot;%1&quot; is too large: at most %2 pixels a side</source>
        <translation>--size: «%1» es demasiado grande: como máximo %2 píxeles por lado</translation>
    </message>
    <message>
        <source>%1: standard input is closed</source>
        <translation>%1: la entrada estándar está cerrada</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln sets of solves. Type to find one by its name, event or number.</source>
        <translation>
            <numerusform>El archivo contiene %Ln conjunto de resoluciones. Escribe para buscar uno por nombre, evento o número.</numerusform>
            <numerusform>El archivo contiene %Ln conjuntos de resoluciones. Escribe para buscar uno por nombre, evento o número.</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter the sets</source>
        <translation>Filtrar los conjuntos</translation>
    </message>
    <message>
        <source>Sets of solves</source>
        <translation>Conjuntos de resoluciones</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <source>Waiting for the data of %1…</source>
        <translation>Esperando los datos de %1…</translation>
    </message>
    <message>
        <source>The name leads into a loop of symbolic links; nothing was written.</source>
        <translation>El nombre lleva a un bucle de enlaces simbólicos; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>This is a folder, not a file; nothing was written.</source>
        <translation>Esto es una carpeta, no un archivo; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>This is a device, a pipe or a socket, not a regular file; nothing was written.</source>
        <translation>Esto es un dispositivo, una tubería o un socket, no un archivo normal; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>The name leads into a loop of symbolic links.</source>
        <translation>El nombre lleva a un bucle de enlaces simbólicos.</translation>
    </message>
    <message>
        <source>A folder on the way to the file may not be searched (no permission).</source>
        <translation>Una carpeta en la ruta del archivo no se puede recorrer (sin permiso).</translation>
    </message>
    <message>
        <source>A part of the path is a file, not a folder.</source>
        <translation>Una parte de la ruta es un archivo, no una carpeta.</translation>
    </message>
    <message numerus="yes">
        <source>Of them, times of 0 or less: %n</source>
        <translation>
            <numerusform>De ellas, tiempos de 0 o menos: %n</numerusform>
            <numerusform>De ellas, tiempos de 0 o menos: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file holds no solve times.</source>
        <translation>El archivo no contiene tiempos de resolución.</translation>
    </message>
    <message>
        <source>This is binary data, not a text of solve times.</source>
        <translation>Son datos binarios, no un texto de tiempos de resolución.</translation>
    </message>
    <message>
        <source>This JSON is not a timer file this program reads (%1).</source>
        <translation>Este JSON no es un archivo de cronómetro que este programa pueda leer (%1).</translation>
    </message>
    <message>
        <source>%1: 1 solve time, median %2 s.</source>
        <extracomment>Read by screen readers. %1 is &quot;Foreground&quot; or &quot;Background&quot; (the data set), %2 the median of its one solve time in seconds.</extracomment>
        <translation>%1: 1 tiempo de resolución, mediana %2 s.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n solve times, median %2 s.</source>
        <translation>
            <numerusform>%1: %n tiempo de resolución, mediana %2 s.</numerusform>
            <numerusform>%1: %n tiempos de resolución, mediana %2 s.</numerusform>
        </translation>
    </message>
    <message>
        <source>--size and --scale: %1x%2 pixels is more than an image can hold here (at most %3 a side, %L4 pixels in all)</source>
        <translation>--size y --scale: %1x%2 píxeles es más de lo que una imagen admite aquí (como máximo %3 por lado, %L4 píxeles en total)</translation>
    </message>
    <message>
        <source>The text holds no set of solves.</source>
        <translation>El texto no contiene ningún conjunto de resoluciones.</translation>
    </message>
    <message>
        <source>The folder of the settings file cannot be created.</source>
        <translation>No se puede crear la carpeta del archivo de configuración.</translation>
    </message>
    <message>
        <source>The settings file&apos;s lock file is in use or cannot be removed.</source>
        <translation>El archivo de bloqueo del archivo de configuración está en uso o no se puede eliminar.</translation>
    </message>
    <message>
        <source>The settings file&apos;s lock file cannot be created.</source>
        <translation>No se puede crear el archivo de bloqueo del archivo de configuración.</translation>
    </message>
    <message>
        <source>The settings file cannot be written.</source>
        <translation>No se puede escribir el archivo de configuración.</translation>
    </message>
    <message>
        <source>Tamberlune: the chart title could not be stored in %1. %2</source>
        <translation>Tamberlune: no se pudo guardar el título del gráfico en %1. %2</translation>
    </message>
    <message>
        <source>Tamberlune: the target time could not be stored in %1. %2</source>
        <translation>Tamberlune: no se pudo guardar el tiempo objetivo en %1. %2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The title drawn above the chart.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;El título que aparece sobre el gráfico.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Level of detail:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;A multiplier on the variance of the current samples, from which the Gaussian kernel of the density estimate is computed. In practice it narrows or widens the &amp;quot;width&amp;quot; of each data point, so the curve comes out sharper or smoother. &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;At one extreme every single time makes a spike of its own; at the other the curve is a formless blob. A value in between is the best way to &amp;quot;scout for structure&amp;quot; in the data. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Nivel de detalle:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Un multiplicador de la varianza de las muestras actuales, a partir del cual se calcula el núcleo gaussiano de la estimación de densidad. En la práctica, estrecha o ensancha el «ancho» de cada dato, y la curva sale más nítida o más suave. &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;En un extremo, cada tiempo forma su propio pico; en el otro, la curva es una mancha sin forma. Un valor intermedio es la mejor manera de «buscar estructura» en los datos. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Draws the 25%, 50% and 75% cumulative lines (the value is the share of the area under the curve, which adds up to 100%). At a high level of detail (very jagged lines and spikes) these lines are unreliable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dibuja las líneas acumuladas del 25&#x202f;%, 50&#x202f;% y 75&#x202f;% (el valor es la parte del área bajo la curva, que suma 100&#x202f;%). Con un nivel de detalle alto (líneas muy irregulares y picos) estas líneas no son fiables.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n solves</source>
        <translation>
            <numerusform>%n resolución</numerusform>
            <numerusform>%n resoluciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The statistics panel shows %1 of its %n rows.</source>
        <extracomment>Read by screen readers. %n is how many rows the panel has, %1 how many of them fit.</extracomment>
        <translation>
            <numerusform>El panel de estadísticas muestra %1 de su %n fila.</numerusform>
            <numerusform>El panel de estadísticas muestra %1 de sus %n filas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n data files given; at most two can be charted.</source>
        <translation>
            <numerusform>Se indicó %n archivo de datos; como máximo se pueden representar dos.</numerusform>
            <numerusform>Se indicaron %n archivos de datos; como máximo se pueden representar dos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Closes a list of sets cut short: %n more are not listed.</extracomment>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n sets of solves; choose one:</source>
        <translation>
            <numerusform>El archivo contiene %n conjunto de resoluciones; elige uno:</numerusform>
            <numerusform>El archivo contiene %n conjuntos de resoluciones; elige uno:</numerusform>
        </translation>
    </message>
    <message>
        <source>What the second data set shows, when not what --show says.</source>
        <translation>Lo que muestra el segundo conjunto de datos, si no es lo que dice --show.</translation>
    </message>
    <message>
        <source>One phase of each solve instead of its total: total, its number, or its name (such as Cross or F2L).</source>
        <translation>Una fase de cada resolución en lugar de su total: total, su número o su nombre (como Cross o F2L).</translation>
    </message>
    <message>
        <source>Only the last N solves of each set.</source>
        <translation>Solo las últimas N resoluciones de cada conjunto.</translation>
    </message>
    <message>
        <source>Only the solves from this one on: a solve number, or a date written YYYY-MM-DD.</source>
        <translation>Solo las resoluciones desde esta: un número de resolución o una fecha escrita YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Only the solves up to this one: a solve number or a date.</source>
        <translation>Solo las resoluciones hasta esta: un número de resolución o una fecha.</translation>
    </message>
    <message>
        <source>Compare one file with itself (%1): the newer part is drawn in front, the older behind.</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>Compara un archivo consigo mismo (%1): la parte más reciente delante, la más antigua detrás.</translation>
    </message>
    <message>
        <source>single, mo3, ao5, ao12, ao50 or ao100</source>
        <translation>single, mo3, ao5, ao12, ao50 o ao100</translation>
    </message>
    <message>
        <source>--second-show needs a second data file</source>
        <translation>--second-show necesita un segundo archivo de datos</translation>
    </message>
    <message>
        <source>a whole number from 1 up</source>
        <translation>un número entero desde 1</translation>
    </message>
    <message>
        <source>a solve number, or a date written YYYY-MM-DD</source>
        <translation>un número de resolución o una fecha escrita YYYY-MM-DD</translation>
    </message>
    <message>
        <source>one of %1</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>uno de %1</translation>
    </message>
    <message>
        <source>--compare takes one data file, not two</source>
        <translation>--compare admite un archivo de datos, no dos</translation>
    </message>
    <message>
        <source>--compare cannot be combined with --last, --from or --to</source>
        <translation>--compare no se puede combinar con --last, --from ni --to</translation>
    </message>
    <message>
        <source>--details needs --print-stats</source>
        <translation>--details necesita --print-stats</translation>
    </message>
    <message>
        <source>--compare month: %1 holds no dated solves</source>
        <translation>--compare month: %1 no contiene resoluciones con fecha</translation>
    </message>
    <message>
        <source>--phase: %1 has no phase &quot;%2&quot;</source>
        <translation>--phase: %1 no tiene la fase «%2»</translation>
    </message>
    <message>
        <source>Solves</source>
        <extracomment>The session&apos;s details: how many attempts it holds, DNFs included.</extracomment>
        <translation>Resoluciones</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The session&apos;s details: the plain mean of the valid singles.</extracomment>
        <translation>Media</translation>
    </message>
    <message>
        <source>Best %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>Mejor %1</translation>
    </message>
    <message>
        <source>Current %1</source>
        <extracomment>The session&apos;s details: the latest average; %1 is its name such as ao5.</extracomment>
        <translation>%1 actual</translation>
    </message>
    <message>
        <source>Session Details</source>
        <translation>Detalles de la sesión</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the session&apos;s details as text.</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Tamberlune: what the curves show could not be stored in %1: %2</source>
        <translation>Tamberlune: no se pudo guardar en %1 lo que muestran las curvas: %2</translation>
    </message>
    <message>
        <source>Range of Solves</source>
        <translation>Intervalo de resoluciones</translation>
    </message>
    <message>
        <source>1, or YYYY-MM-DD</source>
        <extracomment>A solve number or a date; &quot;YYYY-MM-DD&quot; is the date&apos;s form and stays as it is.</extracomment>
        <translation>1 o YYYY-MM-DD</translation>
    </message>
    <message>
        <source>From:</source>
        <extracomment>The first solve of a range of solves: a solve number or a date.</extracomment>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To:</source>
        <extracomment>The last solve of a range of solves: a solve number or a date.</extracomment>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>no solves</source>
        <extracomment>What a data set holds after a comparison split the foreground.
----------
A set of solves in a timer&apos;s file that holds none.</extracomment>
        <translation>ninguna resolución</translation>
    </message>
    <message numerus="yes">
        <source>solves %1–%2 (%n solves)</source>
        <extracomment>What a data set holds after a comparison: the first and last solve&apos;s numbers.</extracomment>
        <translation>
            <numerusform>resoluciones %1–%2 (%n resolución)</numerusform>
            <numerusform>resoluciones %1–%2 (%n resoluciones)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <extracomment>%1 is what the set holds (&quot;solves 1–200 (200 solves)&quot;), %2 and %3 are dates.</extracomment>
        <translation>%1, del %2 al %3</translation>
    </message>
    <message>
        <source>Single</source>
        <extracomment>In the &quot;Show&quot; menu: each solve&apos;s own time, as against an average of several.</extracomment>
        <translation>Single</translation>
    </message>
    <message>
        <source>Phase</source>
        <extracomment>A submenu of the chart: which phase of each solve the curves show.</extracomment>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Session Details…</source>
        <extracomment>Opens a small window with each set&apos;s count, mean, σ, best and current averages.</extracomment>
        <translation>Detalles de la sesión…</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A submenu of the chart: what the curves are drawn from, singles or an average.</extracomment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>In the &quot;Solves&quot; menu: every solve of each set.</extracomment>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Range…</source>
        <extracomment>In the &quot;Solves&quot; menu: asks for the first and last solve, by number or date.</extracomment>
        <translation>Intervalo…</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>A submenu of the chart: splits the foreground into a newer part (in front) and an older one (behind).</extracomment>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Second Half against First</source>
        <translation>Segunda mitad frente a la primera</translation>
    </message>
    <message>
        <source>This Month against the One Before</source>
        <translation>Este mes frente al anterior</translation>
    </message>
    <message>
        <source>Foreground: %1. Background: %2.</source>
        <extracomment>The notice after a comparison; %1 and %2 say what each set now holds.</extracomment>
        <translation>Primer plano: %1. Fondo: %2.</translation>
    </message>
    <message>
        <source>The foreground holds no dated solves to compare by month.</source>
        <translation>El primer plano no contiene resoluciones con fecha para comparar por meses.</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>In the &quot;Phase&quot; menu: each solve&apos;s whole time, not one of its phases.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Phase %1</source>
        <extracomment>In the &quot;Phase&quot; menu, for a phase the file does not name.
----------
The caption of a chart of one phase the file does not name.</extracomment>
        <translation>Fase %1</translation>
    </message>
    <message>
        <source>Last layer</source>
        <extracomment>In the &quot;Phase&quot; menu: the steps after the F2L slots, summed.</extracomment>
        <translation>Última capa</translation>
    </message>
    <message>
        <source>Worst %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>Peor %1</translation>
    </message>
    <message>
        <source>Average %1</source>
        <extracomment>The panel&apos;s trimmed mean of the averages; %1 is an average&apos;s name such as ao5.</extracomment>
        <translation>Media %1</translation>
    </message>
    <message>
        <source>Median %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>Mediana %1</translation>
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
        <translation>El control deslizante «Detalle», de 0 a 999 (predeterminado 500).</translation>
    </message>
    <message>
        <source>Pixels of the image for each pixel of the chart (default 1).</source>
        <translation>Píxeles de la imagen por cada píxel del gráfico (predeterminado 1).</translation>
    </message>
    <message>
        <source>Quartile markers of main, second, both or none (default main).</source>
        <extracomment>main, second, both, none stay as they are: they are the option&apos;s values.</extracomment>
        <translation>Marcas de cuartiles de main, second, both o none (predeterminado main).</translation>
    </message>
    <message>
        <source>The colour of the first data set (default #66CCFF).</source>
        <translation>El color del primer conjunto de datos (predeterminado #66CCFF).</translation>
    </message>
    <message>
        <source>The colour of the second data set (default #FF8200).</source>
        <translation>El color del segundo conjunto de datos (predeterminado #FF8200).</translation>
    </message>
    <message>
        <source>What the curves and figures show: single, mo3, ao5, ao12, ao50 or ao100 (default single).</source>
        <extracomment>The words after the colon and the one after &quot;default&quot; stay as they are: they are the option&apos;s values.</extracomment>
        <translation>Lo que muestran las curvas y las cifras: single, mo3, ao5, ao12, ao50 o ao100 (predeterminado single).</translation>
    </message>
    <message>
        <source>With --print-stats: each set&apos;s solves, DNFs, mean, σ, best and current averages, one line each as &quot;Label: value&quot;, the labels in English.</source>
        <translation>Con --print-stats: resoluciones, DNF, media, σ, medias mejores y actuales de cada conjunto, una línea cada una como «Etiqueta: valor», con las etiquetas en inglés.</translation>
    </message>
    <message>
        <source>Solves</source>
        <comment>submenu</comment>
        <extracomment>A submenu of the chart: which of each set&apos;s solves the curves are drawn from. Not the count of solves in Session Details, which is a text of its own.</extracomment>
        <translation>Resoluciones</translation>
    </message>
    <message numerus="yes">
        <source>The curves show each set&apos;s %1; %n DNF averages are left out.</source>
        <extracomment>Read by screen readers. %1 is the average&apos;s name (ao5, mo3), which stays as it is.</extracomment>
        <translation>
            <numerusform>Las curvas muestran las %1 de cada conjunto; se omite %n media DNF.</numerusform>
            <numerusform>Las curvas muestran las %1 de cada conjunto; se omiten %n medias DNF.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % (%2 of %3 %4)</source>
        <extracomment>%4 is an average&apos;s name such as ao5 or mo3, which stays as it is and takes no plural ending: &quot;52.9 % (1,238 of 2,341 ao5)&quot;, DNF averages counted.</extracomment>
        <translation>%1&#x202f;% (%2 de %3 %4)</translation>
    </message>
    <message>
        <source>Times typed in</source>
        <extracomment>A session of times typed in by hand, not timed by the timer.</extracomment>
        <translation>Tiempos introducidos a mano</translation>
    </message>
    <message>
        <source>Online competition</source>
        <translation>Competición en línea</translation>
    </message>
    <message>
        <source>Online battle</source>
        <translation>Batalla en línea</translation>
    </message>
    <message>
        <source>Remote timer</source>
        <translation>Temporizador remoto</translation>
    </message>
    <message>
        <source>Edges only</source>
        <translation>Solo aristas</translation>
    </message>
    <message>
        <source>Corners only</source>
        <translation>Solo esquinas</translation>
    </message>
    <message>
        <source>BLD helper</source>
        <translation>Ayuda para BLD</translation>
    </message>
    <message>
        <source>3x3x3 custom</source>
        <extracomment>A 3x3x3 session with scrambles the user set up.</extracomment>
        <translation>3x3x3 personalizado</translation>
    </message>
    <message>
        <source>Last slot + last layer</source>
        <translation>Último hueco + última capa</translation>
    </message>
    <message>
        <source>Cross solved</source>
        <extracomment>Scrambles with the cross already solved, to train the first two layers.</extracomment>
        <translation>Cruz resuelta</translation>
    </message>
    <message>
        <source>Easy cross</source>
        <translation>Cruz fácil</translation>
    </message>
    <message>
        <source>Easy XCross</source>
        <translation>XCross fácil</translation>
    </message>
    <message>
        <source>Roux second block</source>
        <translation>Segundo bloque de Roux</translation>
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
        <translation>Solo medios giros</translation>
    </message>
    <message>
        <source>%1 no bar</source>
        <extracomment>A puzzle&apos;s scrambles that leave no solved bar.</extracomment>
        <translation>%1 sin barra</translation>
    </message>
    <message>
        <source>%1 edges</source>
        <extracomment>Only the edges of a big cube are scrambled.</extracomment>
        <translation>%1 aristas</translation>
    </message>
    <message>
        <source>Megaminx 2-gen %1</source>
        <extracomment>A Megaminx scrambled with R and U turns only; keep the angle brackets.</extracomment>
        <translation>Megaminx 2-gen %1</translation>
    </message>
    <message>
        <source>Megaminx last slot + last layer</source>
        <translation>Megaminx último hueco + última capa</translation>
    </message>
    <message>
        <source>Megaminx PLL</source>
        <translation>Megaminx PLL</translation>
    </message>
    <message>
        <source>Megaminx last layer</source>
        <translation>Megaminx última capa</translation>
    </message>
    <message>
        <source>Pyraminx L4E</source>
        <translation>Pyraminx L4E</translation>
    </message>
    <message>
        <source>Pyraminx 4 tips</source>
        <translation>Pyraminx 4 puntas</translation>
    </message>
    <message>
        <source>Pyraminx no bar</source>
        <translation>Pyraminx sin barra</translation>
    </message>
    <message>
        <source>Skewb no bar</source>
        <translation>Skewb sin barra</translation>
    </message>
    <message>
        <source>Square-1 CSP</source>
        <translation>Square-1 CSP</translation>
    </message>
    <message>
        <source>15 puzzle</source>
        <translation>Puzle del 15</translation>
    </message>
    <message>
        <source>8 puzzle</source>
        <translation>Puzle del 8</translation>
    </message>
    <message>
        <source>Floppy Cube (1x3x3)</source>
        <translation>Floppy Cube (1x3x3)</translation>
    </message>
    <message>
        <source>Tower Cube (2x2x3)</source>
        <translation>Tower Cube (2x2x3)</translation>
    </message>
    <message>
        <source>Domino (2x3x3)</source>
        <translation>Dominó (2x3x3)</translation>
    </message>
    <message>
        <source>Gear Cube</source>
        <translation>Gear Cube</translation>
    </message>
    <message>
        <source>Kilominx</source>
        <translation>Kilominx</translation>
    </message>
    <message>
        <source>Gigaminx</source>
        <translation>Gigaminx</translation>
    </message>
    <message>
        <source>Helicopter Cube</source>
        <translation>Helicopter Cube</translation>
    </message>
    <message>
        <source>Redi Cube</source>
        <translation>Redi Cube</translation>
    </message>
    <message>
        <source>Ivy Cube</source>
        <translation>Ivy Cube</translation>
    </message>
    <message>
        <source>Master Pyraminx</source>
        <translation>Master Pyraminx</translation>
    </message>
    <message>
        <source>Pyraminx Crystal</source>
        <translation>Pyraminx Crystal</translation>
    </message>
    <message>
        <source>Siamese Cube (%1 block)</source>
        <extracomment>A Siamese Cube, two 3x3x3s sharing a block of the size in %1.</extracomment>
        <translation>Cubo siamés (bloque %1)</translation>
    </message>
    <message>
        <source>Super Floppy</source>
        <translation>Super Floppy</translation>
    </message>
    <message>
        <source>Super Square-1</source>
        <translation>Super Square-1</translation>
    </message>
    <message>
        <source>Bicube</source>
        <translation>Bicube</translation>
    </message>
    <message>
        <source>Bandaged Square-1</source>
        <translation>Bandaged Square-1</translation>
    </message>
    <message>
        <source>%1 relay</source>
        <extracomment>A relay of several puzzles solved in one go; %1 names them (&quot;2-4&quot;: 2x2x2 to 4x4x4).</extracomment>
        <translation>Relevo %1</translation>
    </message>
    <message>
        <source>%1 With Feet</source>
        <translation>%1 con los pies</translation>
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
        <translation>1 resolución, DNF</translation>
    </message>
    <message numerus="yes">
        <source>%n solves, all DNF</source>
        <translation>
            <numerusform>%n resolución, todas DNF</numerusform>
            <numerusform>%n resoluciones, todas DNF</numerusform>
        </translation>
    </message>
    <message>
        <source>Print every figure of every set to standard output as one JSON document and exit.</source>
        <translation>Imprime todas las cifras de cada conjunto en la salida estándar como un único documento JSON y termina.</translation>
    </message>
    <message>
        <source>seconds or clock</source>
        <extracomment>The words stay as they are: they are the option&apos;s values.</extracomment>
        <translation>seconds o clock</translation>
    </message>
    <message>
        <source>--json and --print-stats both print to standard output: choose one</source>
        <translation>--json y --print-stats escriben ambos en la salida estándar: elige uno</translation>
    </message>
    <message numerus="yes">
        <source>Phases left out: %n</source>
        <extracomment>Phases of solves (Cross, F2L...) whose recorded times cannot be true.</extracomment>
        <translation>
            <numerusform>Fases omitidas: %n</numerusform>
            <numerusform>Fases omitidas: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tamberlune: how times are written could not be stored in %1: %2</source>
        <translation>Tamberlune: no se pudo guardar en %1 cómo se escriben los tiempos: %2</translation>
    </message>
    <message>
        <source>Clock Times (1:16.16)</source>
        <extracomment>A check item of the chart menu: times of a minute or more written as timers write them, such as 1:16.16 for 76.16 seconds.</extracomment>
        <translation>Tiempos en minutos (1:16.16)</translation>
    </message>
    <message>
        <source>Last %1</source>
        <extracomment>In the &quot;Solves&quot; menu: the most recent solves of each set; %1 is how many (100 or 1 000), written as the language groups counts.</extracomment>
        <translation>Últimas %1</translation>
    </message>
    <message>
        <source>Last %1 against the %1 Before</source>
        <extracomment>In the &quot;Compare&quot; menu: the most recent solves against as many before them; %1 is how many (100 or 1 000), written as the language groups counts.</extracomment>
        <translation>Últimas %1 frente a las %1 anteriores</translation>
    </message>
    <message>
        <source>Mean %1</source>
        <extracomment>The plain mean of every shown average; %1 is an average&apos;s name such as ao5, which stays as it is (&quot;Mean ao5&quot; beside &quot;Average ao5&quot;, the trimmed one).</extracomment>
        <translation>Media aritmética %1</translation>
    </message>
    <message>
        <source>How times are written: seconds, or clock for 1:16.16 from a minute on (default seconds).</source>
        <extracomment>The words &quot;seconds&quot; and &quot;clock&quot; stay as they are: they are the option&apos;s values.</extracomment>
        <translation>Cómo se escriben los tiempos: seconds, o clock para 1:16.16 a partir de un minuto (predeterminado seconds).</translation>
    </message>
    <message>
        <source>The caption is shortened to fit the chart.</source>
        <translation>El subtítulo se ha acortado para que quepa en el gráfico.</translation>
    </message>
    <message>
        <source>The Trim slider, 1 to 1000 (default 1000), or fit: the axis ends past the bulk of the solves, short of slow outliers.</source>
        <translation>El control deslizante «Recorte», de 1 a 1000 (predeterminado 1000), o fit: el eje termina pasada la mayoría de las resoluciones, antes de los valores lentos atípicos.</translation>
    </message>
    <message>
        <source>fit or a whole number from 1 to 1000</source>
        <extracomment>&quot;fit&quot; is the option&apos;s value and stays as it is.</extracomment>
        <translation>fit o un número entero de 1 a 1000</translation>
    </message>
    <message>
        <source>--output: nothing to draw: no set holds a valid %1</source>
        <translation>--output: no hay nada que dibujar: ningún conjunto contiene un %1 válido</translation>
    </message>
    <message>
        <source>Too few solves in the foreground (%1): this comparison needs at least %2.</source>
        <extracomment>Why a comparison is greyed out: %1 is the foreground&apos;s solves, %2 those it needs.</extracomment>
        <translation>Muy pocas resoluciones en el primer plano (%1): esta comparación necesita al menos %2.</translation>
    </message>
    <message>
        <source>The foreground holds no solves in the month before its latest solve&apos;s month.</source>
        <translation>El primer plano no contiene resoluciones en el mes anterior al de su última resolución.</translation>
    </message>
    <message>
        <source>%1: too few solves in %2 (%3): it needs at least %4</source>
        <extracomment>%1 is the option as given, %2 the file, %3 its solves, %4 those the comparison needs.</extracomment>
        <translation>%1: muy pocas resoluciones en %2 (%3): se necesitan al menos %4</translation>
    </message>
    <message>
        <source>--compare month: %1 holds no solves in the month before its latest solve&apos;s</source>
        <translation>--compare month: %1 no contiene resoluciones en el mes anterior al de su última resolución</translation>
    </message>
    <message>
        <source>a solve number from 1 to %1, or a date from %2 to %3 written YYYY-MM-DD</source>
        <extracomment>What a field of the Range dialog takes: %1 the last solve number, %2 and %3 dates.</extracomment>
        <translation>un número de resolución de 1 a %1, o una fecha del %2 al %3 escrita YYYY-MM-DD</translation>
    </message>
    <message>
        <source>a solve number from 1 to %1</source>
        <extracomment>What a field of the Range dialog takes when no solve has a date.</extracomment>
        <translation>un número de resolución de 1 a %1</translation>
    </message>
    <message>
        <source>“%1” is not %2.</source>
        <extracomment>%1 is what was typed, %2 what the field takes.</extracomment>
        <translation>«%1» no es %2.</translation>
    </message>
    <message>
        <source>There is no solve %1: the numbers run from 1 to %2.</source>
        <translation>No existe la resolución %1: los números van del 1 al %2.</translation>
    </message>
    <message>
        <source>These solves have no dates: give solve numbers.</source>
        <translation>Estas resoluciones no tienen fecha: indica números de resolución.</translation>
    </message>
    <message>
        <source>No solves yet.</source>
        <translation>Todavía no hay resoluciones.</translation>
    </message>
    <message>
        <source>Solves 1 to %1</source>
        <extracomment>The solve numbers the Range dialog can take.</extracomment>
        <translation>Resoluciones del 1 al %1</translation>
    </message>
    <message>
        <source>%1; no dates.</source>
        <extracomment>%1 is &quot;Solves 1 to 3,000&quot;.</extracomment>
        <translation>%1; sin fechas.</translation>
    </message>
    <message>
        <source>%1; dates %2 to %3.</source>
        <extracomment>%1 is &quot;Solves 1 to 3,000&quot;, %2 and %3 the first and last day with a solve.</extracomment>
        <translation>%1; fechas del %2 al %3.</translation>
    </message>
    <message>
        <source>Give the first solve, the last, or both.</source>
        <translation>Indica la primera resolución, la última o ambas.</translation>
    </message>
    <message>
        <source>From comes after To.</source>
        <translation>«Desde» es posterior a «Hasta».</translation>
    </message>
    <message>
        <source>No solve lies in that range: the dates run from %1 to %2.</source>
        <translation>Ninguna resolución cae en ese intervalo: las fechas van del %1 al %2.</translation>
    </message>
    <message>
        <source>Fit to the Solves</source>
        <extracomment>Sets Trim so that the axis ends just past most solves, short of the slow outliers.</extracomment>
        <translation>Ajustar a las resoluciones</translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <extracomment>Read by screen readers: %1 is the chart&apos;s caption (&quot;Last 100 solves&quot;, &quot;Newer: solves 121–240; Older: solves 1–120&quot;).</extracomment>
        <translation>Se muestra: %1.</translation>
    </message>
    <message>
        <source>Singles</source>
        <extracomment>In the caption of a chart whose two sets show different figures: each solve&apos;s own time.</extracomment>
        <translation>Singles</translation>
    </message>
    <message>
        <source>Solves %1–%2</source>
        <extracomment>The caption of a chart of a range of solves: the first and last solve&apos;s numbers.</extracomment>
        <translation>Resoluciones %1–%2</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <extracomment>The caption of a chart of a range of solves given by a solve number and a date.</extracomment>
        <translation>Desde %1 hasta %2</translation>
    </message>
    <message>
        <source>solve %1</source>
        <extracomment>A part of a comparison that holds one solve: its number.</extracomment>
        <translation>resolución %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>The caption of a chart of the solves from a date on.</extracomment>
        <translation>Desde %1</translation>
    </message>
    <message>
        <source>From solve %1</source>
        <extracomment>The caption of a chart of the solves from a solve number on.</extracomment>
        <translation>Desde la resolución %1</translation>
    </message>
    <message>
        <source>Up to %1</source>
        <extracomment>The caption of a chart of the solves up to a date.</extracomment>
        <translation>Hasta %1</translation>
    </message>
    <message>
        <source>Solves 1–%1</source>
        <extracomment>The caption of a chart of the first solves, up to a solve number.</extracomment>
        <translation>Resoluciones 1–%1</translation>
    </message>
    <message>
        <source>The last solve</source>
        <extracomment>The caption of a chart of the one latest solve.</extracomment>
        <translation>La última resolución</translation>
    </message>
    <message numerus="yes">
        <source>Last %n solves</source>
        <translation>
            <numerusform>Última %n resolución</numerusform>
            <numerusform>Últimas %n resoluciones</numerusform>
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
        <translation>resoluciones %1–%2</translation>
    </message>
    <message>
        <source>Newer: %1</source>
        <translation>Más recientes: %1</translation>
    </message>
    <message>
        <source>Older: %1</source>
        <extracomment>The caption&apos;s line for the older part of a comparison, drawn behind.</extracomment>
        <translation>Más antiguas: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 % (%2 of %3 attempts)</source>
        <extracomment>A share of every attempt at or under a time, DNFs counted: &quot;63.2 % (1,480 of 2,345 attempts)&quot;.</extracomment>
        <translation>
            <numerusform>%1&#x202f;% (%2 de %3 intento)</numerusform>
            <numerusform>%1&#x202f;% (%2 de %3 intentos)</numerusform>
        </translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels, at most 30000 a side and 100,000,000 in all (the chart area&apos;s size in a new window).</source>
        <translation>El tamaño del gráfico en píxeles, como máximo 30000 por lado y 100 millones en total (el tamaño del área del gráfico en una ventana nueva).</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is too large: at most %3</source>
        <translation>--%1: «%2» es demasiado grande: como máximo %3</translation>
    </message>
    <message>
        <source>--phase: the phase is empty; give total, a phase&apos;s number or its name</source>
        <translation>--phase: la fase está vacía; indica total, el número de una fase o su nombre</translation>
    </message>
    <message>
        <source>The unfinished read of %1 for the foreground was given up for this one.</source>
        <translation>Se abandonó la lectura sin terminar de %1 para el primer plano en favor de esta.</translation>
    </message>
    <message>
        <source>The unfinished read of %1 for the background was given up for this one.</source>
        <translation>Se abandonó la lectura sin terminar de %1 para el fondo en favor de esta.</translation>
    </message>
    <message>
        <source>Still reading %1 for the foreground.</source>
        <translation>Todavía se está leyendo %1 para el primer plano.</translation>
    </message>
    <message>
        <source>Still reading %1 for the background.</source>
        <translation>Todavía se está leyendo %1 para el fondo.</translation>
    </message>
    <message>
        <source>--from %1 comes after --to %2, so no solve is between them.</source>
        <translation>--from %1 va después de --to %2, así que no hay ninguna resolución entre ellos.</translation>
    </message>
    <message numerus="yes">
        <source>--from %1 is past the last solve: there are %n.</source>
        <translation>
            <numerusform>--from %1 está más allá de la última resolución: solo hay %n.</numerusform>
            <numerusform>--from %1 está más allá de la última resolución: solo hay %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>No solve has a date, so a range of dates holds none of them.</source>
        <translation>Ninguna resolución tiene fecha, así que un intervalo de fechas no contiene ninguna.</translation>
    </message>
    <message>
        <source>No solve is dated in that range.</source>
        <translation>Ninguna resolución tiene una fecha en ese intervalo.</translation>
    </message>
    <message>
        <source>No solve is in that range.</source>
        <translation>No hay ninguna resolución en ese intervalo.</translation>
    </message>
    <message>
        <source>The settings file is a folder.</source>
        <translation>El archivo de configuración es una carpeta.</translation>
    </message>
    <message>
        <source>The settings file is a device, a pipe or a socket.</source>
        <translation>El archivo de configuración es un dispositivo, una tubería o un socket.</translation>
    </message>
    <message>
        <source>The settings file cannot be read: %1</source>
        <translation>No se puede leer el archivo de configuración: %1</translation>
    </message>
    <message>
        <source>Tamberlune: the settings in %1 are not read or stored. %2</source>
        <translation>Tamberlune: la configuración de %1 no se lee ni se guarda. %2</translation>
    </message>
    <message>
        <source>No set holds a solve there, so the chart stays as it was.</source>
        <translation>Ningún conjunto contiene una resolución ahí, así que el gráfico se queda como estaba.</translation>
    </message>
    <message>
        <source>No set holds a solve in the chosen range of solves.</source>
        <translation>Ningún conjunto contiene una resolución en el intervalo de resoluciones elegido.</translation>
    </message>
    <message>
        <source>No set holds a valid %1 (too few solves, or only DNF averages), so the chart stays as it was.</source>
        <extracomment>%1 is an average&apos;s name, such as ao12.</extracomment>
        <translation>Ningún conjunto contiene un %1 válido (muy pocas resoluciones, o solo medias DNF), así que el gráfico se queda como estaba.</translation>
    </message>
    <message>
        <source>No set holds a valid %1 among the chosen solves (too few solves, or only DNF averages).</source>
        <translation>Ningún conjunto contiene un %1 válido entre las resoluciones elegidas (muy pocas resoluciones, o solo medias DNF).</translation>
    </message>
    <message>
        <source>This is a file of solves read in this run; nothing was written.</source>
        <translation>Es un archivo de resoluciones leído en esta ejecución; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>Show how each set changed over time (%1): one curve a group, one block of figures a group.</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>Muestra cómo ha cambiado cada conjunto con el tiempo (%1): una curva por grupo, un bloque de cifras por grupo.</translation>
    </message>
    <message>
        <source>--by cannot be combined with --compare</source>
        <translation>--by no se puede combinar con --compare</translation>
    </message>
    <message>
        <source>Longest streak ≤ %1: %2 (current %3)</source>
        <extracomment>A run of solves in a row at or under the target, as cubers count one.</extracomment>
        <translation>Racha más larga ≤ %1: %2 (actual %3)</translation>
    </message>
    <message>
        <source>--by %1: %2 holds no dated solves</source>
        <translation>--by %1: %2 no contiene resoluciones con fecha</translation>
    </message>
    <message numerus="yes">
        <source>--by %1: %2 holds %n solves without a date; group them by count, as --by 100</source>
        <translation>
            <numerusform>--by %1: %2 contiene %n resolución sin fecha; agrúpalas por cantidad, como --by 100</numerusform>
            <numerusform>--by %1: %2 contiene %n resoluciones sin fecha; agrúpalas por cantidad, como --by 100</numerusform>
        </translation>
    </message>
    <message>
        <source>Week %1, %2</source>
        <extracomment>An ISO week of solves on the progress chart: %1 its number, %2 its year.</extracomment>
        <translation>Semana %1, %2</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <extracomment>A run of solves on the progress chart by solve number: &quot;101–200&quot;.</extracomment>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n groups with fewer than 5 solves shown as dots</source>
        <translation>
            <numerusform>%n grupo con menos de 5 resoluciones, mostrado como punto</numerusform>
            <numerusform>%n grupos con menos de 5 resoluciones, mostrados como puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>Every second group shown: enlarge the chart for all</source>
        <translation>Se muestra un grupo de cada dos: amplía el gráfico para verlos todos</translation>
    </message>
    <message numerus="yes">
        <source>Too small for %n groups: enlarge the chart</source>
        <translation>
            <numerusform>Demasiado pequeño para %n grupo: amplía el gráfico</numerusform>
            <numerusform>Demasiado pequeño para %n grupos: amplía el gráfico</numerusform>
        </translation>
    </message>
    <message>
        <source>Tamberlune: how the solves are grouped to show progress could not be stored in %1: %2</source>
        <translation>Tamberlune: no se pudo guardar en %1 cómo se agrupan las resoluciones para ver el progreso: %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>A submenu of the chart: draws each set&apos;s distribution group by group (month by month, say), stacked, to show how the times change.</extracomment>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>In the &quot;Progress&quot; menu: the usual chart, not split into groups.</extracomment>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>By Month</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each calendar month.</extracomment>
        <translation>Por mes</translation>
    </message>
    <message>
        <source>By Week</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each week, Monday to Sunday.</extracomment>
        <translation>Por semana</translation>
    </message>
    <message>
        <source>Every %1 Solves</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each run of %1 solves in solve order; %1 is 100 or 1 000, written as the language groups counts.</extracomment>
        <translation>Cada %1 resoluciones</translation>
    </message>
    <message>
        <source>No solve of these sets has a date.</source>
        <extracomment>A tool tip of &quot;By Month&quot; and &quot;By Week&quot; when they cannot be chosen.</extracomment>
        <translation>Ninguna resolución de estos conjuntos tiene fecha.</translation>
    </message>
    <message numerus="yes">
        <source>A progress chart of %n groups, the oldest at the top.</source>
        <extracomment>Read by screen readers: the chart shows one stacked curve per group of solves.</extracomment>
        <translation>
            <numerusform>Un gráfico de progreso de %n grupo, el más antiguo arriba.</numerusform>
            <numerusform>Un gráfico de progreso de %n grupos, el más antiguo arriba.</numerusform>
        </translation>
    </message>
    <message>
        <source>By month</source>
        <extracomment>The caption of the progress chart: one ridge for each calendar month.</extracomment>
        <translation>Por mes</translation>
    </message>
    <message>
        <source>By week</source>
        <extracomment>The caption of the progress chart: one ridge for each week.</extracomment>
        <translation>Por semana</translation>
    </message>
    <message>
        <source>Every %1 solves</source>
        <extracomment>The caption of the progress chart: one ridge for each run of %1 solves (100 or 1 000, written as the language groups counts).</extracomment>
        <translation>Cada %1 resoluciones</translation>
    </message>
    <message>
        <source>Longest streak ≤ %1</source>
        <extracomment>Session Details: the most attempts in a row at or under the target (%1, a time); a DNF ends a run.</extracomment>
        <translation>Racha más larga ≤ %1</translation>
    </message>
    <message>
        <source>Current streak</source>
        <extracomment>Session Details: the attempts in a row at or under the target up to the last one.</extracomment>
        <translation>Racha actual</translation>
    </message>
    <message>
        <source>Streak %1 · now %2</source>
        <extracomment>Under a set&apos;s share in the target&apos;s label: the longest run of solves in a row at or under the target (%1) and the run up to the last solve (%2). Keep it short.</extracomment>
        <translation>Racha %1 · ahora %2</translation>
    </message>
</context>
</TS>
