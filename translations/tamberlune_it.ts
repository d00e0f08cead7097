<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>TimesDistributionDialog</name>
    <message>
        <source>Foreground</source>
        <translation>Primo piano</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>No times pasted yet.</source>
        <translation>Nessun tempo incollato finora.</translation>
    </message>
    <message>
        <source>Solve time distribution chart</source>
        <translation>Grafico della distribuzione dei tempi di risoluzione</translation>
    </message>
    <message>
        <source>Choose the main chart color</source>
        <translation>Scegli il colore principale del grafico</translation>
    </message>
    <message>
        <source>Choose the secondary chart color</source>
        <translation>Scegli il colore secondario del grafico</translation>
    </message>
    <message>
        <source>Tamberlune</source>
        <translation>Tamberlune</translation>
    </message>
    <message>
        <source>Chart Title</source>
        <translation>Titolo del grafico</translation>
    </message>
    <message>
        <source>Detail</source>
        <extracomment>The slider&apos;s label: how finely the curve follows the single times, from a smooth hill to a spike per solve. A level, not a &quot;Details&quot; button.</extracomment>
        <translation>Dettaglio</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>The slider&apos;s label: cuts the slowest times (outliers) off the chart. A verb or noun for cutting off, the same word as in the slider&apos;s tool tip.</extracomment>
        <translation>Taglio</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Trim slow results:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Remove outliers on the slow end of the distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Taglia i risultati lenti:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Rimuove i valori anomali dalla parte lenta della distribuzione&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Computes typical statistics on the distributions. The MoXAO5 splits the data sequentially and computes strict AO5 values, and then averages them together.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Calcola le statistiche tipiche delle distribuzioni. Il MoXAO5 divide i dati in sequenza, calcola valori AO5 rigorosi e poi ne fa la media.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Stats</source>
        <translation>Mostra statistiche</translation>
    </message>
    <message>
        <source>Paste data</source>
        <translation>Incolla dati</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change color of the foreground distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cambia il colore della distribuzione in primo piano&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Quartiles</source>
        <translation>Quartili</translation>
    </message>
    <message>
        <source>Paste 2nd Data</source>
        <extracomment>Pastes the second data set: a set of solve times drawn behind the first for comparison. Write &quot;2nd&quot; the way every other text of the language does.</extracomment>
        <translation>Incolla 2ª serie</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change color of the background distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cambia il colore della distribuzione di sfondo&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copy current screenshot to clipboard. Then paste it in your favorite software, discord, or other digital content processor that accepts images. Note: data is raster and depends on the resolution of the current screen and window size.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copia l’immagine attuale negli appunti. Poi incollala nel tuo programma preferito, su Discord o in qualsiasi altra applicazione che accetti immagini. Nota: l’immagine è raster e dipende dalla risoluzione dello schermo attuale e dalle dimensioni della finestra.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To Clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save current image to disk. Note that size is dependent on screen resolution and window size.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Salva l’immagine attuale su disco. Le dimensioni dipendono dalla risoluzione dello schermo e dalle dimensioni della finestra.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Peggiore</translation>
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
        <translation>Salva il grafico su disco</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1:
%2</source>
        <translation>Impossibile salvare il grafico in %1:
%2</translation>
    </message>
    <message>
        <source>Draw the chart into FILE (.png, .svg or .pdf) and exit.</source>
        <translation>Disegna il grafico in FILE (.png, .svg o .pdf) ed esce.</translation>
    </message>
    <message>
        <source>Print the statistics panel&apos;s rows to standard output and exit.</source>
        <translation>Stampa le righe del pannello delle statistiche sullo standard output ed esce.</translation>
    </message>
    <message>
        <source>The chart&apos;s title (none unless given).</source>
        <translation>Il titolo del grafico (nessuno se non indicato).</translation>
    </message>
    <message>
        <source>Leave the statistics panel out of the chart.</source>
        <translation>Esclude il pannello delle statistiche dal grafico.</translation>
    </message>
    <message>
        <source>The session to read from the first file, by name or number.</source>
        <extracomment>A session as cubing timers name it: one named list of solves in the timer&apos;s file, such as one per puzzle. &quot;session&quot; in the option name stays English.</extracomment>
        <translation>La sessione da leggere dal primo file, per nome o numero.</translation>
    </message>
    <message>
        <source>The session to read from the second file.</source>
        <translation>La sessione da leggere dal secondo file.</translation>
    </message>
    <message>
        <source>Charts the distribution of solve times. Without --output, --print-stats or --json the window opens, with the files loaded.</source>
        <translation>Rappresenta in un grafico la distribuzione dei tempi di risoluzione. Senza --output, --print-stats o --json si apre la finestra, con i file caricati.</translation>
    </message>
    <message>
        <source>Solve times: a file, or - for standard input.</source>
        <translation>Tempi di risoluzione: un file, o - per lo standard input.</translation>
    </message>
    <message>
        <source>The second data set, drawn behind the first.</source>
        <translation>La seconda serie di dati, disegnata dietro la prima.</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not %3</source>
        <translation>--%1: «%2» non è %3</translation>
    </message>
    <message>
        <source>standard input (-) can be read only once</source>
        <translation>lo standard input (-) può essere letto una sola volta</translation>
    </message>
    <message>
        <source>a data file name is empty</source>
        <translation>il nome di un file di dati è vuoto</translation>
    </message>
    <message>
        <source>--session needs a data file</source>
        <translation>--session richiede un file di dati</translation>
    </message>
    <message>
        <source>--second-session needs a second data file</source>
        <translation>--second-session richiede un secondo file di dati</translation>
    </message>
    <message>
        <source>--%1 needs --output or --print-stats</source>
        <translation>--%1 richiede --output o --print-stats</translation>
    </message>
    <message>
        <source>no data file given (a file, or - for standard input)</source>
        <translation>nessun file di dati indicato (un file, o - per lo standard input)</translation>
    </message>
    <message>
        <source>--output: the file name is empty</source>
        <translation>--output: il nome del file è vuoto</translation>
    </message>
    <message>
        <source>--output: &quot;%1&quot; does not end in .png, .svg or .pdf</source>
        <translation>--output: «%1» non termina con .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>a whole number from 0 to 999</source>
        <translation>un numero intero da 0 a 999</translation>
    </message>
    <message>
        <source>main, second, both or none</source>
        <translation>main, second, both o none</translation>
    </message>
    <message>
        <source>a colour written #RRGGBB</source>
        <translation>un colore scritto come #RRGGBB</translation>
    </message>
    <message>
        <source>a number above 0 and at most 16</source>
        <translation>un numero maggiore di 0 e al massimo 16</translation>
    </message>
    <message>
        <source>a size written WIDTHxHEIGHT, such as 800x400</source>
        <translation>una dimensione scritta come LARGHEZZAxALTEZZA, ad esempio 800x400</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard input</translation>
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
        <translation>%1: non contiene tempi di risoluzione</translation>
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
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Immagine SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
    <message>
        <source>The chart has no area to draw.</source>
        <translation>Il grafico non ha un’area in cui essere disegnato.</translation>
    </message>
    <message>
        <source>The chart could not be drawn.</source>
        <translation>Impossibile disegnare il grafico.</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Copy Image at 2×</source>
        <translation>Copia immagine a 2×</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Salva come…</translation>
    </message>
    <message>
        <source>Save at 2×…</source>
        <translation>Salva a 2×…</translation>
    </message>
    <message>
        <source>CubeTime JSON</source>
        <translation>CubeTime JSON</translation>
    </message>
    <message>
        <source>csTimer backup</source>
        <translation>Backup di csTimer</translation>
    </message>
    <message>
        <source>CubeDesk data export</source>
        <translation>Esportazione dati di CubeDesk</translation>
    </message>
    <message>
        <source>This is a database file (DCTimer), not a file of solve times this program reads.</source>
        <translation>Questo è un file di database (DCTimer), non un file di tempi di risoluzione che questo programma sappia leggere.</translation>
    </message>
    <message>
        <source>This is a binary file, not a text of solve times.</source>
        <translation>Questo è un file binario, non un testo di tempi di risoluzione.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Impossibile leggere il file: %1.</translation>
    </message>
    <message>
        <source>Standard input cannot be read.</source>
        <translation>Impossibile leggere lo standard input.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Questa è una cartella, non un file.</translation>
    </message>
    <message>
        <source>The file is larger than 1 GiB.</source>
        <translation>Il file è più grande di 1 GiB.</translation>
    </message>
    <message>
        <source>The file holds no set of solves.</source>
        <extracomment>A set of solves is one list of times in a timer&apos;s file (a session, an event); use the same word as for the chart&apos;s two data sets.</extracomment>
        <translation>Il file non contiene alcuna serie di risoluzioni.</translation>
    </message>
    <message>
        <source>No set is called &quot;%1&quot;; the file holds:</source>
        <translation>Nessuna serie si chiama «%1»; il file contiene:</translation>
    </message>
    <message>
        <source>1 solve</source>
        <translation>1 risoluzione</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The caption of a chart of the solves between two dates.
----------
A part of a comparison by month: the first and last day it holds solves of.
----------
The days of a set&apos;s first and last solve.</extracomment>
        <translation>dal %1 al %2</translation>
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
        <translation>Backup di Cubic Timer</translation>
    </message>
    <message>
        <source>Twisty Timer backup</source>
        <translation>Backup di Twisty Timer</translation>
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
        <translation>Tabella</translation>
    </message>
    <message>
        <source>csTimer statistics</source>
        <translation>Statistiche di csTimer</translation>
    </message>
    <message>
        <source>CubeTime text</source>
        <translation>Testo di CubeTime</translation>
    </message>
    <message>
        <source>CubeDesk text</source>
        <translation>Testo di CubeDesk</translation>
    </message>
    <message>
        <source>Cubic Timer export</source>
        <translation>Esportazione di Cubic Timer</translation>
    </message>
    <message>
        <source>Twisty Timer export</source>
        <translation>Esportazione di Twisty Timer</translation>
    </message>
    <message>
        <source>DCTimer export</source>
        <translation>Esportazione di DCTimer</translation>
    </message>
    <message>
        <source>Plain list</source>
        <translation>Elenco semplice</translation>
    </message>
    <message>
        <source>Target %1.</source>
        <translation>Obiettivo %1.</translation>
    </message>
    <message>
        <source>%1: %2 at or below it.</source>
        <extracomment>Read by screen readers after &quot;Target %1.&quot;. %1 is &quot;Foreground&quot; or &quot;Background&quot;, %2 the share of its solves at or below the target time, as &quot;42.9 % (3 of 7)&quot;; &quot;it&quot; is the target time.</extracomment>
        <translation>%1: %2 entro questo tempo.</translation>
    </message>
    <message>
        <source>A goal time in seconds, drawn as a line with each set&apos;s share at or below it; --print-stats prints the shares too.</source>
        <translation>Un tempo obiettivo in secondi, disegnato come una linea con la quota di ogni serie entro quel tempo; --print-stats stampa anche le quote.</translation>
    </message>
    <message>
        <source>a number of seconds above 0</source>
        <translation>un numero di secondi maggiore di 0</translation>
    </message>
    <message>
        <source>≤ %1: %2</source>
        <translation>≤ %1: %2</translation>
    </message>
    <message>
        <source>Set Target Time</source>
        <translation>Imposta tempo obiettivo</translation>
    </message>
    <message>
        <source>Target time in seconds:</source>
        <translation>Tempo obiettivo in secondi:</translation>
    </message>
    <message>
        <source>Set Target Time…</source>
        <extracomment>&quot;Set&quot; is the verb: asks for a goal time and draws it as a line on the chart.</extracomment>
        <translation>Imposta tempo obiettivo…</translation>
    </message>
    <message>
        <source>Remove Target Line</source>
        <translation>Rimuovi linea obiettivo</translation>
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
        <translation>Obiettivo %1</translation>
    </message>
    <message>
        <source>Choose a set of solves</source>
        <translation>Scegli una serie di risoluzioni</translation>
    </message>
    <message>
        <source>Timer files (*.txt *.csv *.tsv *.json);;All files (*)</source>
        <translation>File del timer (*.txt *.csv *.tsv *.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>No solve times found: the set is now empty.</source>
        <translation>Nessun tempo di risoluzione trovato: la serie ora è vuota.</translation>
    </message>
    <message numerus="yes">
        <source>DNF left out: %n</source>
        <translation>
            <numerusform>DNF esclusi: %n</numerusform>
            <numerusform>DNF esclusi: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Entries skipped: %n</source>
        <translation>
            <numerusform>Voci saltate: %n</numerusform>
            <numerusform>Voci saltate: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no text or file.</source>
        <translation>Gli appunti non contengono né testo né file.</translation>
    </message>
    <message>
        <source>Open data</source>
        <translation>Apri dati</translation>
    </message>
    <message>
        <source>Open 2nd data</source>
        <translation>Apri 2ª serie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>Impossibile leggere «%1».</translation>
    </message>
    <message>
        <source>The text cannot be read.</source>
        <translation>Impossibile leggere il testo.</translation>
    </message>
    <message>
        <source>Nothing loaded</source>
        <translation>Non è stato caricato nulla</translation>
    </message>
    <message>
        <source>%1
%2
Both data sets are as they were.</source>
        <translation>%1
%2
Entrambe le serie restano com’erano.</translation>
    </message>
    <message numerus="yes">
        <source>Solves read: %n</source>
        <translation>
            <numerusform>Risoluzioni lette: %n</numerusform>
            <numerusform>Risoluzioni lette: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The title is shortened to fit the chart.</source>
        <translation>Il titolo è abbreviato per stare nel grafico.</translation>
    </message>
    <message>
        <source>The target&apos;s label shows the shares without counts.</source>
        <translation>L’etichetta dell’obiettivo mostra le quote senza i conteggi.</translation>
    </message>
    <message>
        <source>The target&apos;s label is left out.</source>
        <translation>L’etichetta dell’obiettivo è omessa.</translation>
    </message>
    <message>
        <source>The statistics panel is left out.</source>
        <translation>Il pannello delle statistiche è omesso.</translation>
    </message>
    <message>
        <source>The foreground&apos;s quartile labels are left out.</source>
        <translation>Le etichette dei quartili del primo piano sono omesse.</translation>
    </message>
    <message>
        <source>The background&apos;s quartile labels are left out.</source>
        <translation>Le etichette dei quartili dello sfondo sono omesse.</translation>
    </message>
    <message>
        <source>Too small for everything:</source>
        <extracomment>Read by screen readers before the list of what the chart left out.</extracomment>
        <translation>Troppo piccolo per tutto:</translation>
    </message>
    <message>
        <source>Paste times, drop a timer&apos;s file here, or press Ctrl+O</source>
        <translation>Incolla dei tempi, trascina qui il file di un timer o premi Ctrl+O</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Times read as milliseconds</source>
        <translation>Tempi letti come millisecondi</translation>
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
        <translation>Altro</translation>
    </message>
    <message>
        <source>%1 One-Handed</source>
        <translation>%1 a una mano</translation>
    </message>
    <message>
        <source>%1 Blindfolded</source>
        <translation>%1 alla cieca</translation>
    </message>
    <message>
        <source>%1 Fewest Moves</source>
        <translation>%1 minor numero di mosse</translation>
    </message>
    <message>
        <source>%1 Multi-Blind</source>
        <translation>%1 multi alla cieca</translation>
    </message>
    <message>
        <source>This is an OpenDocument spreadsheet: save it as CSV and open that.</source>
        <translation>Questo è un foglio di calcolo OpenDocument: salvalo come CSV e apri quel file.</translation>
    </message>
    <message>
        <source>This is an Excel workbook: save it as CSV and open that.</source>
        <translation>Questa è una cartella di lavoro di Excel: salvala come CSV e apri quel file.</translation>
    </message>
    <message>
        <source>This is a Numbers spreadsheet: export it as CSV and open that.</source>
        <translation>Questo è un foglio di calcolo Numbers: esportalo come CSV e apri quel file.</translation>
    </message>
    <message>
        <source>Several sets are called &quot;%1&quot;; choose one by its number:</source>
        <translation>Più serie si chiamano «%1»; scegline una dal numero:</translation>
    </message>
    <message>
        <source>This file is a %1 with no solves.</source>
        <translation>Questo file (%1) non contiene risoluzioni.</translation>
    </message>
    <message>
        <source>a comma or a closing bracket is missing</source>
        <translation>manca una virgola o una parentesi di chiusura</translation>
    </message>
    <message>
        <source>a comma or colon is missing</source>
        <translation>mancano una virgola o i due punti</translation>
    </message>
    <message>
        <source>a text in quotes is not closed or not valid</source>
        <translation>un testo tra virgolette non è chiuso o non è valido</translation>
    </message>
    <message>
        <source>more follows after the end of the JSON</source>
        <translation>c’è altro dopo la fine del JSON</translation>
    </message>
    <message>
        <source>it is nested too deeply or too large</source>
        <translation>ha troppi livelli di annidamento o è troppo grande</translation>
    </message>
    <message>
        <source>a value is not valid</source>
        <translation>un valore non è valido</translation>
    </message>
    <message>
        <source>The JSON is broken.</source>
        <translation>Il JSON non è valido.</translation>
    </message>
    <message>
        <source>The JSON is broken at line %1, column %2: %3.</source>
        <translation>Il JSON non è valido alla riga %1, colonna %2: %3.</translation>
    </message>
    <message>
        <source>Cubeast CSV</source>
        <translation>CSV di Cubeast</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>impossibile scrivere sullo standard output: %1</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>la scrittura non è riuscita</translation>
    </message>
    <message>
        <source>--size and --scale: the image would be %1x%2 pixels, less than 1 pixel a side</source>
        <translation>--size e --scale: l’immagine sarebbe di %1x%2 pixel, meno di 1 pixel per lato</translation>
    </message>
    <message>
        <source>unknown option: --%1</source>
        <translation>opzione sconosciuta: --%1</translation>
    </message>
    <message>
        <source>--target: &quot;%1&quot; rounds to 0.00 s; the target is kept to the hundredth and has to be at least 0.01</source>
        <translation>--target: «%1» si arrotonda a 0.00 s; l’obiettivo è tenuto al centesimo e deve essere almeno 0.01</translation>
    </message>
    <message>
        <source>--size: &quot;%1&quot; is too large: at most %2 pixels a side</source>
        <translation>--size: «%1» è troppo grande: al massimo %2 pixel per lato</translation>
    </message>
    <message>
        <source>%1: standard input is closed</source>
        <translation>%1: lo standard input è chiuso</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln sets of solves. Type to find one by its name, event or number.</source>
        <translation>
            <numerusform>Il file contiene %Ln serie di risoluzioni. Scrivi per trovarne una per nome, evento o numero.</numerusform>
            <numerusform>Il file contiene %Ln serie di risoluzioni. Scrivi per trovarne una per nome, evento o numero.</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter the sets</source>
        <translation>Filtra le serie</translation>
    </message>
    <message>
        <source>Sets of solves</source>
        <translation>Serie di risoluzioni</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lettura di %1…</translation>
    </message>
    <message>
        <source>Waiting for the data of %1…</source>
        <translation>In attesa dei dati di %1…</translation>
    </message>
    <message>
        <source>The name leads into a loop of symbolic links; nothing was written.</source>
        <translation>Il nome porta a un ciclo di collegamenti simbolici; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>This is a folder, not a file; nothing was written.</source>
        <translation>Questa è una cartella, non un file; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>This is a device, a pipe or a socket, not a regular file; nothing was written.</source>
        <translation>Questo è un dispositivo, una pipe o un socket, non un file normale; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>The name leads into a loop of symbolic links.</source>
        <translation>Il nome porta a un ciclo di collegamenti simbolici.</translation>
    </message>
    <message>
        <source>A folder on the way to the file may not be searched (no permission).</source>
        <translation>Una cartella lungo il percorso del file non può essere attraversata (nessun permesso).</translation>
    </message>
    <message>
        <source>A part of the path is a file, not a folder.</source>
        <translation>Una parte del percorso è un file, non una cartella.</translation>
    </message>
    <message numerus="yes">
        <source>Of them, times of 0 or less: %n</source>
        <translation>
            <numerusform>Di cui tempi pari a 0 o meno: %n</numerusform>
            <numerusform>Di cui tempi pari a 0 o meno: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>The file holds no solve times.</source>
        <translation>Il file non contiene tempi di risoluzione.</translation>
    </message>
    <message>
        <source>This is binary data, not a text of solve times.</source>
        <translation>Questi sono dati binari, non un testo di tempi di risoluzione.</translation>
    </message>
    <message>
        <source>This JSON is not a timer file this program reads (%1).</source>
        <translation>Questo JSON non è un file di timer che questo programma sappia leggere (%1).</translation>
    </message>
    <message>
        <source>%1: 1 solve time, median %2 s.</source>
        <extracomment>Read by screen readers. %1 is &quot;Foreground&quot; or &quot;Background&quot; (the data set), %2 the median of its one solve time in seconds.</extracomment>
        <translation>%1: 1 tempo di risoluzione, mediana %2 s.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n solve times, median %2 s.</source>
        <translation>
            <numerusform>%1: %n tempo di risoluzione, mediana %2 s.</numerusform>
            <numerusform>%1: %n tempi di risoluzione, mediana %2 s.</numerusform>
        </translation>
    </message>
    <message>
        <source>--size and --scale: %1x%2 pixels is more than an image can hold here (at most %3 a side, %L4 pixels in all)</source>
        <translation>--size e --scale: %1x%2 pixel sono più di quanto un’immagine possa contenere qui (al massimo %3 per lato, %L4 pixel in tutto)</translation>
    </message>
    <message>
        <source>The text holds no set of solves.</source>
        <translation>Il testo non contiene alcuna serie di risoluzioni.</translation>
    </message>
    <message>
        <source>The folder of the settings file cannot be created.</source>
        <translation>Impossibile creare la cartella del file delle impostazioni.</translation>
    </message>
    <message>
        <source>The settings file&apos;s lock file is in use or cannot be removed.</source>
        <translation>Il file di blocco del file delle impostazioni è in uso o non può essere rimosso.</translation>
    </message>
    <message>
        <source>The settings file&apos;s lock file cannot be created.</source>
        <translation>Impossibile creare il file di blocco del file delle impostazioni.</translation>
    </message>
    <message>
        <source>The settings file cannot be written.</source>
        <translation>Impossibile scrivere il file delle impostazioni.</translation>
    </message>
    <message>
        <source>Tamberlune: the chart title could not be stored in %1. %2</source>
        <translation>Tamberlune: impossibile salvare il titolo del grafico in %1. %2</translation>
    </message>
    <message>
        <source>Tamberlune: the target time could not be stored in %1. %2</source>
        <translation>Tamberlune: impossibile salvare il tempo obiettivo in %1. %2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The title drawn above the chart.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Il titolo mostrato sopra il grafico.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Level of detail:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;A multiplier on the variance of the current samples, from which the Gaussian kernel of the density estimate is computed. In practice it narrows or widens the &amp;quot;width&amp;quot; of each data point, so the curve comes out sharper or smoother. &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;At one extreme every single time makes a spike of its own; at the other the curve is a formless blob. A value in between is the best way to &amp;quot;scout for structure&amp;quot; in the data. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Livello di dettaglio:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Un moltiplicatore della varianza dei campioni attuali, da cui si calcola il kernel gaussiano della stima di densità. In pratica restringe o allarga la «larghezza» di ogni dato, così la curva risulta più netta o più liscia. &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;A un estremo ogni singolo tempo forma un picco a sé, all’altro la curva è una macchia informe. Un valore intermedio è il modo migliore per «cercare una struttura» nei dati. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Draws the 25%, 50% and 75% cumulative lines (the value is the share of the area under the curve, which adds up to 100%). At a high level of detail (very jagged lines and spikes) these lines are unreliable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Traccia le linee cumulative al 25%, 50% e 75% (il valore è la quota dell’area sotto la curva, che in totale fa 100%). Con un livello di dettaglio alto (linee molto frastagliate e picchi) queste linee sono poco affidabili.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n solves</source>
        <translation>
            <numerusform>%n risoluzione</numerusform>
            <numerusform>%n risoluzioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The statistics panel shows %1 of its %n rows.</source>
        <extracomment>Read by screen readers. %n is how many rows the panel has, %1 how many of them fit.</extracomment>
        <translation>
            <numerusform>Il pannello delle statistiche mostra %1 della sua %n riga.</numerusform>
            <numerusform>Il pannello delle statistiche mostra %1 delle sue %n righe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n data files given; at most two can be charted.</source>
        <translation>
            <numerusform>%n file di dati indicato; se ne possono tracciare al massimo due.</numerusform>
            <numerusform>%n file di dati indicati; se ne possono tracciare al massimo due.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Closes a list of sets cut short: %n more are not listed.</extracomment>
        <translation>
            <numerusform>e %n altra</numerusform>
            <numerusform>e altre %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n sets of solves; choose one:</source>
        <translation>
            <numerusform>Il file contiene %n serie di risoluzioni; scegline una:</numerusform>
            <numerusform>Il file contiene %n serie di risoluzioni; scegline una:</numerusform>
        </translation>
    </message>
    <message>
        <source>What the second data set shows, when not what --show says.</source>
        <translation>Che cosa mostra la seconda serie di dati, se diverso da --show.</translation>
    </message>
    <message>
        <source>One phase of each solve instead of its total: total, its number, or its name (such as Cross or F2L).</source>
        <translation>Una fase di ogni risoluzione invece del totale: total, il suo numero o il suo nome (come Cross o F2L).</translation>
    </message>
    <message>
        <source>Only the last N solves of each set.</source>
        <translation>Solo le ultime N risoluzioni di ogni serie.</translation>
    </message>
    <message>
        <source>Only the solves from this one on: a solve number, or a date written YYYY-MM-DD.</source>
        <translation>Solo le risoluzioni da questa in poi: un numero di risoluzione o una data scritta YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Only the solves up to this one: a solve number or a date.</source>
        <translation>Solo le risoluzioni fino a questa: un numero di risoluzione o una data.</translation>
    </message>
    <message>
        <source>Compare one file with itself (%1): the newer part is drawn in front, the older behind.</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>Confronta un file con sé stesso (%1): la parte più recente davanti, la più vecchia dietro.</translation>
    </message>
    <message>
        <source>single, mo3, ao5, ao12, ao50 or ao100</source>
        <translation>single, mo3, ao5, ao12, ao50 o ao100</translation>
    </message>
    <message>
        <source>--second-show needs a second data file</source>
        <translation>--second-show richiede un secondo file di dati</translation>
    </message>
    <message>
        <source>a whole number from 1 up</source>
        <translation>un numero intero da 1 in su</translation>
    </message>
    <message>
        <source>a solve number, or a date written YYYY-MM-DD</source>
        <translation>un numero di risoluzione o una data scritta YYYY-MM-DD</translation>
    </message>
    <message>
        <source>one of %1</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>uno tra %1</translation>
    </message>
    <message>
        <source>--compare takes one data file, not two</source>
        <translation>--compare accetta un solo file di dati, non due</translation>
    </message>
    <message>
        <source>--compare cannot be combined with --last, --from or --to</source>
        <translation>--compare non si può combinare con --last, --from o --to</translation>
    </message>
    <message>
        <source>--details needs --print-stats</source>
        <translation>--details richiede --print-stats</translation>
    </message>
    <message>
        <source>--compare month: %1 holds no dated solves</source>
        <translation>--compare month: %1 non contiene risoluzioni con data</translation>
    </message>
    <message>
        <source>--phase: %1 has no phase &quot;%2&quot;</source>
        <translation>--phase: %1 non ha la fase «%2»</translation>
    </message>
    <message>
        <source>Solves</source>
        <extracomment>The session&apos;s details: how many attempts it holds, DNFs included.</extracomment>
        <translation>Risoluzioni</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The session&apos;s details: the plain mean of the valid singles.</extracomment>
        <translation>Media aritmetica</translation>
    </message>
    <message>
        <source>Best %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>Migliore %1</translation>
    </message>
    <message>
        <source>Current %1</source>
        <extracomment>The session&apos;s details: the latest average; %1 is its name such as ao5.</extracomment>
        <translation>%1 attuale</translation>
    </message>
    <message>
        <source>Session Details</source>
        <translation>Dettagli della sessione</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the session&apos;s details as text.</extracomment>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Tamberlune: what the curves show could not be stored in %1: %2</source>
        <translation>Tamberlune: non è stato possibile salvare in %1 che cosa mostrano le curve: %2</translation>
    </message>
    <message>
        <source>Range of Solves</source>
        <translation>Intervallo di risoluzioni</translation>
    </message>
    <message>
        <source>1, or YYYY-MM-DD</source>
        <extracomment>A solve number or a date; &quot;YYYY-MM-DD&quot; is the date&apos;s form and stays as it is.</extracomment>
        <translation>1 o YYYY-MM-DD</translation>
    </message>
    <message>
        <source>From:</source>
        <extracomment>The first solve of a range of solves: a solve number or a date.</extracomment>
        <translation>Da:</translation>
    </message>
    <message>
        <source>To:</source>
        <extracomment>The last solve of a range of solves: a solve number or a date.</extracomment>
        <translation>A:</translation>
    </message>
    <message>
        <source>no solves</source>
        <extracomment>What a data set holds after a comparison split the foreground.
----------
A set of solves in a timer&apos;s file that holds none.</extracomment>
        <translation>nessuna risoluzione</translation>
    </message>
    <message numerus="yes">
        <source>solves %1–%2 (%n solves)</source>
        <extracomment>What a data set holds after a comparison: the first and last solve&apos;s numbers.</extracomment>
        <translation>
            <numerusform>risoluzioni %1–%2 (%n risoluzione)</numerusform>
            <numerusform>risoluzioni %1–%2 (%n risoluzioni)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <extracomment>%1 is what the set holds (&quot;solves 1–200 (200 solves)&quot;), %2 and %3 are dates.</extracomment>
        <translation>%1, dal %2 al %3</translation>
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
        <translation>Dettagli della sessione…</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A submenu of the chart: what the curves are drawn from, singles or an average.</extracomment>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>In the &quot;Solves&quot; menu: every solve of each set.</extracomment>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Range…</source>
        <extracomment>In the &quot;Solves&quot; menu: asks for the first and last solve, by number or date.</extracomment>
        <translation>Intervallo…</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>A submenu of the chart: splits the foreground into a newer part (in front) and an older one (behind).</extracomment>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Second Half against First</source>
        <translation>Seconda metà rispetto alla prima</translation>
    </message>
    <message>
        <source>This Month against the One Before</source>
        <translation>Questo mese rispetto al precedente</translation>
    </message>
    <message>
        <source>Foreground: %1. Background: %2.</source>
        <extracomment>The notice after a comparison; %1 and %2 say what each set now holds.</extracomment>
        <translation>Primo piano: %1. Sfondo: %2.</translation>
    </message>
    <message>
        <source>The foreground holds no dated solves to compare by month.</source>
        <translation>Il primo piano non contiene risoluzioni con data da confrontare per mese.</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>In the &quot;Phase&quot; menu: each solve&apos;s whole time, not one of its phases.</extracomment>
        <translation>Totale</translation>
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
        <translation>Ultimo strato</translation>
    </message>
    <message>
        <source>Worst %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>Peggiore %1</translation>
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
        <translation>Il cursore «Dettaglio», da 0 a 999 (predefinito 500).</translation>
    </message>
    <message>
        <source>Pixels of the image for each pixel of the chart (default 1).</source>
        <translation>Pixel dell’immagine per ogni pixel del grafico (predefinito 1).</translation>
    </message>
    <message>
        <source>Quartile markers of main, second, both or none (default main).</source>
        <extracomment>main, second, both, none stay as they are: they are the option&apos;s values.</extracomment>
        <translation>Indicatori dei quartili per main, second, both o none (predefinito main).</translation>
    </message>
    <message>
        <source>The colour of the first data set (default #66CCFF).</source>
        <translation>Il colore della prima serie di dati (predefinito #66CCFF).</translation>
    </message>
    <message>
        <source>The colour of the second data set (default #FF8200).</source>
        <translation>Il colore della seconda serie di dati (predefinito #FF8200).</translation>
    </message>
    <message>
        <source>What the curves and figures show: single, mo3, ao5, ao12, ao50 or ao100 (default single).</source>
        <extracomment>The words after the colon and the one after &quot;default&quot; stay as they are: they are the option&apos;s values.</extracomment>
        <translation>Che cosa mostrano le curve e le cifre: single, mo3, ao5, ao12, ao50 o ao100 (predefinito single).</translation>
    </message>
    <message>
        <source>With --print-stats: each set&apos;s solves, DNFs, mean, σ, best and current averages, one line each as &quot;Label: value&quot;, the labels in English.</source>
        <translation>Con --print-stats: risoluzioni, DNF, media, σ, medie migliori e attuali di ogni serie, una riga ciascuna come «Etichetta: valore», con le etichette in inglese.</translation>
    </message>
    <message>
        <source>Solves</source>
        <comment>submenu</comment>
        <extracomment>A submenu of the chart: which of each set&apos;s solves the curves are drawn from. Not the count of solves in Session Details, which is a text of its own.</extracomment>
        <translation>Risoluzioni</translation>
    </message>
    <message numerus="yes">
        <source>The curves show each set&apos;s %1; %n DNF averages are left out.</source>
        <extracomment>Read by screen readers. %1 is the average&apos;s name (ao5, mo3), which stays as it is.</extracomment>
        <translation>
            <numerusform>Le curve mostrano le %1 di ogni serie; %n media DNF è esclusa.</numerusform>
            <numerusform>Le curve mostrano le %1 di ogni serie; %n medie DNF sono escluse.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % (%2 of %3 %4)</source>
        <extracomment>%4 is an average&apos;s name such as ao5 or mo3, which stays as it is and takes no plural ending: &quot;52.9 % (1,238 of 2,341 ao5)&quot;, DNF averages counted.</extracomment>
        <translation>%1% (%2 su %3 %4)</translation>
    </message>
    <message>
        <source>Times typed in</source>
        <extracomment>A session of times typed in by hand, not timed by the timer.</extracomment>
        <translation>Tempi inseriti a mano</translation>
    </message>
    <message>
        <source>Online competition</source>
        <translation>Competizione online</translation>
    </message>
    <message>
        <source>Online battle</source>
        <translation>Sfida online</translation>
    </message>
    <message>
        <source>Remote timer</source>
        <translation>Timer remoto</translation>
    </message>
    <message>
        <source>Edges only</source>
        <translation>Solo spigoli</translation>
    </message>
    <message>
        <source>Corners only</source>
        <translation>Solo angoli</translation>
    </message>
    <message>
        <source>BLD helper</source>
        <translation>Aiuto BLD</translation>
    </message>
    <message>
        <source>3x3x3 custom</source>
        <extracomment>A 3x3x3 session with scrambles the user set up.</extracomment>
        <translation>3x3x3 personalizzato</translation>
    </message>
    <message>
        <source>Last slot + last layer</source>
        <translation>Ultimo slot + ultimo strato</translation>
    </message>
    <message>
        <source>Cross solved</source>
        <extracomment>Scrambles with the cross already solved, to train the first two layers.</extracomment>
        <translation>Croce risolta</translation>
    </message>
    <message>
        <source>Easy cross</source>
        <translation>Croce facile</translation>
    </message>
    <message>
        <source>Easy XCross</source>
        <translation>XCross facile</translation>
    </message>
    <message>
        <source>Roux second block</source>
        <translation>Secondo blocco Roux</translation>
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
        <translation>Solo mezzi giri</translation>
    </message>
    <message>
        <source>%1 no bar</source>
        <extracomment>A puzzle&apos;s scrambles that leave no solved bar.</extracomment>
        <translation>%1 senza barra</translation>
    </message>
    <message>
        <source>%1 edges</source>
        <extracomment>Only the edges of a big cube are scrambled.</extracomment>
        <translation>%1 spigoli</translation>
    </message>
    <message>
        <source>Megaminx 2-gen %1</source>
        <extracomment>A Megaminx scrambled with R and U turns only; keep the angle brackets.</extracomment>
        <translation>Megaminx 2-gen %1</translation>
    </message>
    <message>
        <source>Megaminx last slot + last layer</source>
        <translation>Megaminx ultimo slot + ultimo strato</translation>
    </message>
    <message>
        <source>Megaminx PLL</source>
        <translation>Megaminx PLL</translation>
    </message>
    <message>
        <source>Megaminx last layer</source>
        <translation>Megaminx ultimo strato</translation>
    </message>
    <message>
        <source>Pyraminx L4E</source>
        <translation>Pyraminx L4E</translation>
    </message>
    <message>
        <source>Pyraminx 4 tips</source>
        <translation>Pyraminx 4 punte</translation>
    </message>
    <message>
        <source>Pyraminx no bar</source>
        <translation>Pyraminx senza barra</translation>
    </message>
    <message>
        <source>Skewb no bar</source>
        <translation>Skewb senza barra</translation>
    </message>
    <message>
        <source>Square-1 CSP</source>
        <translation>Square-1 CSP</translation>
    </message>
    <message>
        <source>15 puzzle</source>
        <translation>Gioco del 15</translation>
    </message>
    <message>
        <source>8 puzzle</source>
        <translation>Gioco dell’8</translation>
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
        <translation>Domino (2x3x3)</translation>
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
        <translation>Cubo siamese (blocco %1)</translation>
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
        <translation>Staffetta %1</translation>
    </message>
    <message>
        <source>%1 With Feet</source>
        <translation>%1 con i piedi</translation>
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
        <translation>1 risoluzione, DNF</translation>
    </message>
    <message numerus="yes">
        <source>%n solves, all DNF</source>
        <translation>
            <numerusform>%n risoluzione, tutte DNF</numerusform>
            <numerusform>%n risoluzioni, tutte DNF</numerusform>
        </translation>
    </message>
    <message>
        <source>Print every figure of every set to standard output as one JSON document and exit.</source>
        <translation>Stampa ogni cifra di ogni serie sullo standard output come un unico documento JSON ed esce.</translation>
    </message>
    <message>
        <source>seconds or clock</source>
        <extracomment>The words stay as they are: they are the option&apos;s values.</extracomment>
        <translation>seconds o clock</translation>
    </message>
    <message>
        <source>--json and --print-stats both print to standard output: choose one</source>
        <translation>--json e --print-stats scrivono entrambi sullo standard output: scegline uno</translation>
    </message>
    <message numerus="yes">
        <source>Phases left out: %n</source>
        <extracomment>Phases of solves (Cross, F2L...) whose recorded times cannot be true.</extracomment>
        <translation>
            <numerusform>Fasi escluse: %n</numerusform>
            <numerusform>Fasi escluse: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tamberlune: how times are written could not be stored in %1: %2</source>
        <translation>Tamberlune: non è stato possibile salvare in %1 come si scrivono i tempi: %2</translation>
    </message>
    <message>
        <source>Clock Times (1:16.16)</source>
        <extracomment>A check item of the chart menu: times of a minute or more written as timers write them, such as 1:16.16 for 76.16 seconds.</extracomment>
        <translation>Tempi in minuti (1:16.16)</translation>
    </message>
    <message>
        <source>Last %1</source>
        <extracomment>In the &quot;Solves&quot; menu: the most recent solves of each set; %1 is how many (100 or 1 000), written as the language groups counts.</extracomment>
        <translation>Ultime %1</translation>
    </message>
    <message>
        <source>Last %1 against the %1 Before</source>
        <extracomment>In the &quot;Compare&quot; menu: the most recent solves against as many before them; %1 is how many (100 or 1 000), written as the language groups counts.</extracomment>
        <translation>Ultime %1 rispetto alle %1 precedenti</translation>
    </message>
    <message>
        <source>Mean %1</source>
        <extracomment>The plain mean of every shown average; %1 is an average&apos;s name such as ao5, which stays as it is (&quot;Mean ao5&quot; beside &quot;Average ao5&quot;, the trimmed one).</extracomment>
        <translation>Media aritmetica %1</translation>
    </message>
    <message>
        <source>How times are written: seconds, or clock for 1:16.16 from a minute on (default seconds).</source>
        <extracomment>The words &quot;seconds&quot; and &quot;clock&quot; stay as they are: they are the option&apos;s values.</extracomment>
        <translation>Come si scrivono i tempi: seconds, o clock per 1:16.16 da un minuto in su (predefinito seconds).</translation>
    </message>
    <message>
        <source>The caption is shortened to fit the chart.</source>
        <translation>La didascalia è abbreviata per stare nel grafico.</translation>
    </message>
    <message>
        <source>The Trim slider, 1 to 1000 (default 1000), or fit: the axis ends past the bulk of the solves, short of slow outliers.</source>
        <translation>Il cursore «Taglio», da 1 a 1000 (predefinito 1000), o fit: l’asse finisce dopo il grosso delle risoluzioni, prima dei valori lenti anomali.</translation>
    </message>
    <message>
        <source>fit or a whole number from 1 to 1000</source>
        <extracomment>&quot;fit&quot; is the option&apos;s value and stays as it is.</extracomment>
        <translation>fit o un numero intero da 1 a 1000</translation>
    </message>
    <message>
        <source>--output: nothing to draw: no set holds a valid %1</source>
        <translation>--output: niente da disegnare: nessuna serie contiene un valore %1 valido</translation>
    </message>
    <message>
        <source>Too few solves in the foreground (%1): this comparison needs at least %2.</source>
        <extracomment>Why a comparison is greyed out: %1 is the foreground&apos;s solves, %2 those it needs.</extracomment>
        <translation>Troppo poche risoluzioni in primo piano (%1): questo confronto ne richiede almeno %2.</translation>
    </message>
    <message>
        <source>The foreground holds no solves in the month before its latest solve&apos;s month.</source>
        <translation>Il primo piano non contiene risoluzioni nel mese precedente a quello della sua ultima risoluzione.</translation>
    </message>
    <message>
        <source>%1: too few solves in %2 (%3): it needs at least %4</source>
        <extracomment>%1 is the option as given, %2 the file, %3 its solves, %4 those the comparison needs.</extracomment>
        <translation>%1: troppo poche risoluzioni in %2 (%3): ne servono almeno %4</translation>
    </message>
    <message>
        <source>--compare month: %1 holds no solves in the month before its latest solve&apos;s</source>
        <translation>--compare month: %1 non contiene risoluzioni nel mese precedente a quello della sua ultima risoluzione</translation>
    </message>
    <message>
        <source>a solve number from 1 to %1, or a date from %2 to %3 written YYYY-MM-DD</source>
        <extracomment>What a field of the Range dialog takes: %1 the last solve number, %2 and %3 dates.</extracomment>
        <translation>un numero di risoluzione da 1 a %1, o una data dal %2 al %3 scritta YYYY-MM-DD</translation>
    </message>
    <message>
        <source>a solve number from 1 to %1</source>
        <extracomment>What a field of the Range dialog takes when no solve has a date.</extracomment>
        <translation>un numero di risoluzione da 1 a %1</translation>
    </message>
    <message>
        <source>“%1” is not %2.</source>
        <extracomment>%1 is what was typed, %2 what the field takes.</extracomment>
        <translation>«%1» non è %2.</translation>
    </message>
    <message>
        <source>There is no solve %1: the numbers run from 1 to %2.</source>
        <translation>Non esiste la risoluzione %1: i numeri vanno da 1 a %2.</translation>
    </message>
    <message>
        <source>These solves have no dates: give solve numbers.</source>
        <translation>Queste risoluzioni non hanno date: indica dei numeri di risoluzione.</translation>
    </message>
    <message>
        <source>No solves yet.</source>
        <translation>Ancora nessuna risoluzione.</translation>
    </message>
    <message>
        <source>Solves 1 to %1</source>
        <extracomment>The solve numbers the Range dialog can take.</extracomment>
        <translation>Risoluzioni da 1 a %1</translation>
    </message>
    <message>
        <source>%1; no dates.</source>
        <extracomment>%1 is &quot;Solves 1 to 3,000&quot;.</extracomment>
        <translation>%1; nessuna data.</translation>
    </message>
    <message>
        <source>%1; dates %2 to %3.</source>
        <extracomment>%1 is &quot;Solves 1 to 3,000&quot;, %2 and %3 the first and last day with a solve.</extracomment>
        <translation>%1; date dal %2 al %3.</translation>
    </message>
    <message>
        <source>Give the first solve, the last, or both.</source>
        <translation>Indica la prima risoluzione, l’ultima o entrambe.</translation>
    </message>
    <message>
        <source>From comes after To.</source>
        <translation>«Da» viene dopo «A».</translation>
    </message>
    <message>
        <source>No solve lies in that range: the dates run from %1 to %2.</source>
        <translation>Nessuna risoluzione in questo intervallo: le date vanno dal %1 al %2.</translation>
    </message>
    <message>
        <source>Fit to the Solves</source>
        <extracomment>Sets Trim so that the axis ends just past most solves, short of the slow outliers.</extracomment>
        <translation>Adatta alle risoluzioni</translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <extracomment>Read by screen readers: %1 is the chart&apos;s caption (&quot;Last 100 solves&quot;, &quot;Newer: solves 121–240; Older: solves 1–120&quot;).</extracomment>
        <translation>Mostrato: %1.</translation>
    </message>
    <message>
        <source>Singles</source>
        <extracomment>In the caption of a chart whose two sets show different figures: each solve&apos;s own time.</extracomment>
        <translation>Single</translation>
    </message>
    <message>
        <source>Solves %1–%2</source>
        <extracomment>The caption of a chart of a range of solves: the first and last solve&apos;s numbers.</extracomment>
        <translation>Risoluzioni %1–%2</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <extracomment>The caption of a chart of a range of solves given by a solve number and a date.</extracomment>
        <translation>Da %1 a %2</translation>
    </message>
    <message>
        <source>solve %1</source>
        <extracomment>A part of a comparison that holds one solve: its number.</extracomment>
        <translation>risoluzione %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>The caption of a chart of the solves from a date on.</extracomment>
        <translation>Dal %1</translation>
    </message>
    <message>
        <source>From solve %1</source>
        <extracomment>The caption of a chart of the solves from a solve number on.</extracomment>
        <translation>Dalla risoluzione %1</translation>
    </message>
    <message>
        <source>Up to %1</source>
        <extracomment>The caption of a chart of the solves up to a date.</extracomment>
        <translation>Fino al %1</translation>
    </message>
    <message>
        <source>Solves 1–%1</source>
        <extracomment>The caption of a chart of the first solves, up to a solve number.</extracomment>
        <translation>Risoluzioni 1–%1</translation>
    </message>
    <message>
        <source>The last solve</source>
        <extracomment>The caption of a chart of the one latest solve.</extracomment>
        <translation>L’ultima risoluzione</translation>
    </message>
    <message numerus="yes">
        <source>Last %n solves</source>
        <translation>
            <numerusform>Ultima %n risoluzione</numerusform>
            <numerusform>Ultime %n risoluzioni</numerusform>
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
        <translation>risoluzioni %1–%2</translation>
    </message>
    <message>
        <source>Newer: %1</source>
        <translation>Parte più recente: %1</translation>
    </message>
    <message>
        <source>Older: %1</source>
        <extracomment>The caption&apos;s line for the older part of a comparison, drawn behind.</extracomment>
        <translation>Parte più vecchia: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 % (%2 of %3 attempts)</source>
        <extracomment>A share of every attempt at or under a time, DNFs counted: &quot;63.2 % (1,480 of 2,345 attempts)&quot;.</extracomment>
        <translation>
            <numerusform>%1% (%2 su %3 tentativo)</numerusform>
            <numerusform>%1% (%2 su %3 tentativi)</numerusform>
        </translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels, at most 30000 a side and 100,000,000 in all (the chart area&apos;s size in a new window).</source>
        <translation>Le dimensioni del grafico in pixel, al massimo 30000 per lato e 100 milioni in tutto (le dimensioni dell’area del grafico in una nuova finestra).</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is too large: at most %3</source>
        <translation>--%1: «%2» è troppo grande: al massimo %3</translation>
    </message>
    <message>
        <source>--phase: the phase is empty; give total, a phase&apos;s number or its name</source>
        <translation>--phase: la fase è vuota; indica total, il numero di una fase o il suo nome</translation>
    </message>
    <message>
        <source>The unfinished read of %1 for the foreground was given up for this one.</source>
        <translation>La lettura non terminata di %1 per il primo piano è stata abbandonata a favore di questa.</translation>
    </message>
    <message>
        <source>The unfinished read of %1 for the background was given up for this one.</source>
        <translation>La lettura non terminata di %1 per lo sfondo è stata abbandonata a favore di questa.</translation>
    </message>
    <message>
        <source>Still reading %1 for the foreground.</source>
        <translation>Lettura di %1 per il primo piano ancora in corso.</translation>
    </message>
    <message>
        <source>Still reading %1 for the background.</source>
        <translation>Lettura di %1 per lo sfondo ancora in corso.</translation>
    </message>
    <message>
        <source>--from %1 comes after --to %2, so no solve is between them.</source>
        <translation>--from %1 viene dopo --to %2, quindi nessuna risoluzione è compresa tra i due.</translation>
    </message>
    <message numerus="yes">
        <source>--from %1 is past the last solve: there are %n.</source>
        <translation>
            <numerusform>--from %1 va oltre l’ultima risoluzione: ce n’è %n.</numerusform>
            <numerusform>--from %1 va oltre l’ultima risoluzione: ce ne sono %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>No solve has a date, so a range of dates holds none of them.</source>
        <translation>Nessuna risoluzione ha una data, quindi un intervallo di date non ne contiene nessuna.</translation>
    </message>
    <message>
        <source>No solve is dated in that range.</source>
        <translation>Nessuna risoluzione con data cade in questo intervallo.</translation>
    </message>
    <message>
        <source>No solve is in that range.</source>
        <translation>Nessuna risoluzione è in questo intervallo.</translation>
    </message>
    <message>
        <source>The settings file is a folder.</source>
        <translation>Il file delle impostazioni è una cartella.</translation>
    </message>
    <message>
        <source>The settings file is a device, a pipe or a socket.</source>
        <translation>Il file delle impostazioni è un dispositivo, una pipe o un socket.</translation>
    </message>
    <message>
        <source>The settings file cannot be read: %1</source>
        <translation>Impossibile leggere il file delle impostazioni: %1</translation>
    </message>
    <message>
        <source>Tamberlune: the settings in %1 are not read or stored. %2</source>
        <translation>Tamberlune: le impostazioni in %1 non vengono né lette né salvate. %2</translation>
    </message>
    <message>
        <source>No set holds a solve there, so the chart stays as it was.</source>
        <translation>Lì nessuna serie contiene risoluzioni, quindi il grafico resta com’era.</translation>
    </message>
    <message>
        <source>No set holds a solve in the chosen range of solves.</source>
        <translation>Nessuna serie contiene risoluzioni nell’intervallo di risoluzioni scelto.</translation>
    </message>
    <message>
        <source>No set holds a valid %1 (too few solves, or only DNF averages), so the chart stays as it was.</source>
        <extracomment>%1 is an average&apos;s name, such as ao12.</extracomment>
        <translation>Nessuna serie contiene un valore %1 valido (troppo poche risoluzioni o solo medie DNF), quindi il grafico resta com’era.</translation>
    </message>
    <message>
        <source>No set holds a valid %1 among the chosen solves (too few solves, or only DNF averages).</source>
        <translation>Nessuna serie contiene un valore %1 valido tra le risoluzioni scelte (troppo poche risoluzioni o solo medie DNF).</translation>
    </message>
    <message>
        <source>This is a file of solves read in this run; nothing was written.</source>
        <translation>Questo è un file di risoluzioni letto in questa esecuzione; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Show how each set changed over time (%1): one curve a group, one block of figures a group.</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>Mostra come ogni serie è cambiata nel tempo (%1): una curva per gruppo, un blocco di valori per gruppo.</translation>
    </message>
    <message>
        <source>--by cannot be combined with --compare</source>
        <translation>--by non può essere combinato con --compare</translation>
    </message>
    <message>
        <source>Longest streak ≤ %1: %2 (current %3)</source>
        <extracomment>A run of solves in a row at or under the target, as cubers count one.</extracomment>
        <translation>Striscia più lunga ≤ %1: %2 (attuale %3)</translation>
    </message>
    <message>
        <source>--by %1: %2 holds no dated solves</source>
        <translation>--by %1: %2 non contiene risoluzioni con data</translation>
    </message>
    <message numerus="yes">
        <source>--by %1: %2 holds %n solves without a date; group them by count, as --by 100</source>
        <translation>
            <numerusform>--by %1: %2 contiene %n risoluzione senza data; raggruppale per numero, come --by 100</numerusform>
            <numerusform>--by %1: %2 contiene %n risoluzioni senza data; raggruppale per numero, come --by 100</numerusform>
        </translation>
    </message>
    <message>
        <source>Week %1, %2</source>
        <extracomment>An ISO week of solves on the progress chart: %1 its number, %2 its year.</extracomment>
        <translation>Settimana %1, %2</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <extracomment>A run of solves on the progress chart by solve number: &quot;101–200&quot;.</extracomment>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n groups with fewer than 5 solves shown as dots</source>
        <translation>
            <numerusform>%n gruppo con meno di 5 risoluzioni mostrato come punto</numerusform>
            <numerusform>%n gruppi con meno di 5 risoluzioni mostrati come punti</numerusform>
        </translation>
    </message>
    <message>
        <source>Every second group shown: enlarge the chart for all</source>
        <translation>Mostrato un gruppo ogni due: ingrandisci il grafico per vederli tutti</translation>
    </message>
    <message numerus="yes">
        <source>Too small for %n groups: enlarge the chart</source>
        <translation>
            <numerusform>Troppo piccolo per %n gruppo: ingrandisci il grafico</numerusform>
            <numerusform>Troppo piccolo per %n gruppi: ingrandisci il grafico</numerusform>
        </translation>
    </message>
    <message>
        <source>Tamberlune: how the solves are grouped to show progress could not be stored in %1: %2</source>
        <translation>Tamberlune: impossibile salvare in %1 come sono raggruppate le risoluzioni per mostrare i progressi: %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>A submenu of the chart: draws each set&apos;s distribution group by group (month by month, say), stacked, to show how the times change.</extracomment>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>In the &quot;Progress&quot; menu: the usual chart, not split into groups.</extracomment>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>By Month</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each calendar month.</extracomment>
        <translation>Per mese</translation>
    </message>
    <message>
        <source>By Week</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each week, Monday to Sunday.</extracomment>
        <translation>Per settimana</translation>
    </message>
    <message>
        <source>Every %1 Solves</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each run of %1 solves in solve order; %1 is 100 or 1 000, written as the language groups counts.</extracomment>
        <translation>Ogni %1 risoluzioni</translation>
    </message>
    <message>
        <source>No solve of these sets has a date.</source>
        <extracomment>A tool tip of &quot;By Month&quot; and &quot;By Week&quot; when they cannot be chosen.</extracomment>
        <translation>Nessuna risoluzione di queste serie ha una data.</translation>
    </message>
    <message numerus="yes">
        <source>A progress chart of %n groups, the oldest at the top.</source>
        <extracomment>Read by screen readers: the chart shows one stacked curve per group of solves.</extracomment>
        <translation>
            <numerusform>Un grafico dei progressi di %n gruppo, il più vecchio in alto.</numerusform>
            <numerusform>Un grafico dei progressi di %n gruppi, il più vecchio in alto.</numerusform>
        </translation>
    </message>
    <message>
        <source>By month</source>
        <extracomment>The caption of the progress chart: one ridge for each calendar month.</extracomment>
        <translation>Per mese</translation>
    </message>
    <message>
        <source>By week</source>
        <extracomment>The caption of the progress chart: one ridge for each week.</extracomment>
        <translation>Per settimana</translation>
    </message>
    <message>
        <source>Every %1 solves</source>
        <extracomment>The caption of the progress chart: one ridge for each run of %1 solves (100 or 1 000, written as the language groups counts).</extracomment>
        <translation>Ogni %1 risoluzioni</translation>
    </message>
    <message>
        <source>Longest streak ≤ %1</source>
        <extracomment>Session Details: the most attempts in a row at or under the target (%1, a time); a DNF ends a run.</extracomment>
        <translation>Striscia più lunga ≤ %1</translation>
    </message>
    <message>
        <source>Current streak</source>
        <extracomment>Session Details: the attempts in a row at or under the target up to the last one.</extracomment>
        <translation>Striscia attuale</translation>
    </message>
    <message>
        <source>Streak %1 · now %2</source>
        <extracomment>Under a set&apos;s share in the target&apos;s label: the longest run of solves in a row at or under the target (%1) and the run up to the last solve (%2). Keep it short.</extracomment>
        <translation>Striscia %1 · ora %2</translation>
    </message>
</context>
</TS>
