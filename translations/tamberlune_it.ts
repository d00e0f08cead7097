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
        <source>The Detail slider, 0 to 999 (500).</source>
        <translation>Il cursore «Dettaglio», da 0 a 999 (500).</translation>
    </message>
    <message>
        <source>The Trim slider, 1 to 1000 (1000).</source>
        <translation>Il cursore «Taglio», da 1 a 1000 (1000).</translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels (the chart area&apos;s size in a new window).</source>
        <translation>Le dimensioni del grafico in pixel (in una nuova finestra, le dimensioni dell’area del grafico).</translation>
    </message>
    <message>
        <source>Pixels of the image for each pixel of the chart (1).</source>
        <translation>Pixel dell’immagine per ogni pixel del grafico (1).</translation>
    </message>
    <message>
        <source>Quartile markers of main, second, both or none (main).</source>
        <translation>Indicatori dei quartili per main, second, both o none (main).</translation>
    </message>
    <message>
        <source>Leave the statistics panel out of the chart.</source>
        <translation>Esclude il pannello delle statistiche dal grafico.</translation>
    </message>
    <message>
        <source>The colour of the first data set (#66CCFF).</source>
        <translation>Il colore della prima serie di dati (#66CCFF).</translation>
    </message>
    <message>
        <source>The colour of the second data set (#FF8200).</source>
        <translation>Il colore della seconda serie di dati (#FF8200).</translation>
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
        <source>Charts the distribution of solve times. Without --output or --print-stats the window opens, with the files loaded.</source>
        <translation>Rappresenta in un grafico la distribuzione dei tempi di risoluzione. Senza --output o --print-stats si apre la finestra, con i file caricati.</translation>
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
        <source>a whole number from 1 to 1000</source>
        <translation>un numero intero da 1 a 1000</translation>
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
        <extracomment>The days of a set&apos;s first and last solve.</extracomment>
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
        <source>%1 % (%2 of %3)</source>
        <translation>%1% (%2 su %3)</translation>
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
        <translation>Il JSON è danneggiato.</translation>
    </message>
    <message>
        <source>The JSON is broken at line %1, column %2: %3.</source>
        <translation>Il JSON è danneggiato alla riga %1, colonna %2: %3.</translation>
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
</context>
</TS>
