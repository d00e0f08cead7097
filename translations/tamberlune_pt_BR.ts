<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>TimesDistributionDialog</name>
    <message>
        <source>Foreground</source>
        <translation>Primeiro plano</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Segundo plano</translation>
    </message>
    <message>
        <source>No times pasted yet.</source>
        <translation>Nenhum tempo colado ainda.</translation>
    </message>
    <message>
        <source>Solve time distribution chart</source>
        <translation>Gráfico da distribuição dos tempos de resolução</translation>
    </message>
    <message>
        <source>Choose the main chart color</source>
        <translation>Escolher a cor principal do gráfico</translation>
    </message>
    <message>
        <source>Choose the secondary chart color</source>
        <translation>Escolher a cor secundária do gráfico</translation>
    </message>
    <message>
        <source>Tamberlune</source>
        <translation>Tamberlune</translation>
    </message>
    <message>
        <source>Chart Title</source>
        <translation>Título do gráfico</translation>
    </message>
    <message>
        <source>Detail</source>
        <extracomment>The slider&apos;s label: how finely the curve follows the single times, from a smooth hill to a spike per solve. A level, not a &quot;Details&quot; button.</extracomment>
        <translation>Detalhe</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>The slider&apos;s label: cuts the slowest times (outliers) off the chart. A verb or noun for cutting off, the same word as in the slider&apos;s tool tip.</extracomment>
        <translation>Corte</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Trim slow results:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Remove outliers on the slow end of the distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Cortar resultados lentos:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Remove os valores atípicos na ponta lenta da distribuição&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Computes typical statistics on the distributions. The MoXAO5 splits the data sequentially and computes strict AO5 values, and then averages them together.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Calcula estatísticas comuns das distribuições. O MoXAO5 divide os dados em sequência, calcula valores AO5 estritos e depois tira a média deles.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Stats</source>
        <translation>Mostrar estatísticas</translation>
    </message>
    <message>
        <source>Paste data</source>
        <translation>Colar dados</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change color of the foreground distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mudar a cor da distribuição em primeiro plano&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Quartiles</source>
        <translation>Quartis</translation>
    </message>
    <message>
        <source>Paste 2nd Data</source>
        <extracomment>Pastes the second data set: a set of solve times drawn behind the first for comparison. Write &quot;2nd&quot; the way every other text of the language does.</extracomment>
        <translation>Colar 2º conjunto</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Change color of the background distribution&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mudar a cor da distribuição em segundo plano&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copy current screenshot to clipboard. Then paste it in your favorite software, discord, or other digital content processor that accepts images. Note: data is raster and depends on the resolution of the current screen and window size.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copia a imagem atual para a área de transferência. Depois é só colar no seu programa favorito, no Discord ou em qualquer outro aplicativo que aceite imagens. Observação: a imagem é rasterizada e depende da resolução da tela atual e do tamanho da janela.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To Clipboard</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save current image to disk. Note that size is dependent on screen resolution and window size.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Salva a imagem atual no disco. O tamanho depende da resolução da tela e do tamanho da janela.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Pior</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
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
        <translation>Salvar gráfico no disco</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1:
%2</source>
        <translation>Não foi possível salvar o gráfico em %1:
%2</translation>
    </message>
    <message>
        <source>Draw the chart into FILE (.png, .svg or .pdf) and exit.</source>
        <translation>Desenha o gráfico em FILE (.png, .svg ou .pdf) e encerra.</translation>
    </message>
    <message>
        <source>Print the statistics panel&apos;s rows to standard output and exit.</source>
        <translation>Imprime as linhas do painel de estatísticas na saída padrão e encerra.</translation>
    </message>
    <message>
        <source>The chart&apos;s title (none unless given).</source>
        <translation>O título do gráfico (nenhum, se não for informado).</translation>
    </message>
    <message>
        <source>Leave the statistics panel out of the chart.</source>
        <translation>Deixa o painel de estatísticas fora do gráfico.</translation>
    </message>
    <message>
        <source>The session to read from the first file, by name or number.</source>
        <extracomment>A session as cubing timers name it: one named list of solves in the timer&apos;s file, such as one per puzzle. &quot;session&quot; in the option name stays English.</extracomment>
        <translation>A sessão a ser lida do primeiro arquivo, por nome ou número.</translation>
    </message>
    <message>
        <source>The session to read from the second file.</source>
        <translation>A sessão a ser lida do segundo arquivo.</translation>
    </message>
    <message>
        <source>Charts the distribution of solve times. Without --output, --print-stats or --json the window opens, with the files loaded.</source>
        <translation>Mostra em um gráfico a distribuição dos tempos de resolução. Sem --output, --print-stats ou --json, a janela é aberta com os arquivos carregados.</translation>
    </message>
    <message>
        <source>Solve times: a file, or - for standard input.</source>
        <translation>Tempos de resolução: um arquivo, ou - para a entrada padrão.</translation>
    </message>
    <message>
        <source>The second data set, drawn behind the first.</source>
        <translation>O segundo conjunto de dados, desenhado atrás do primeiro.</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not %3</source>
        <translation>--%1: “%2” não é %3</translation>
    </message>
    <message>
        <source>standard input (-) can be read only once</source>
        <translation>a entrada padrão (-) só pode ser lida uma vez</translation>
    </message>
    <message>
        <source>a data file name is empty</source>
        <translation>o nome de um arquivo de dados está vazio</translation>
    </message>
    <message>
        <source>--session needs a data file</source>
        <translation>--session precisa de um arquivo de dados</translation>
    </message>
    <message>
        <source>--second-session needs a second data file</source>
        <translation>--second-session precisa de um segundo arquivo de dados</translation>
    </message>
    <message>
        <source>--%1 needs --output or --print-stats</source>
        <translation>--%1 precisa de --output ou --print-stats</translation>
    </message>
    <message>
        <source>no data file given (a file, or - for standard input)</source>
        <translation>nenhum arquivo de dados informado (um arquivo, ou - para a entrada padrão)</translation>
    </message>
    <message>
        <source>--output: the file name is empty</source>
        <translation>--output: o nome do arquivo está vazio</translation>
    </message>
    <message>
        <source>--output: &quot;%1&quot; does not end in .png, .svg or .pdf</source>
        <translation>--output: “%1” não termina em .png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>a whole number from 0 to 999</source>
        <translation>um número inteiro de 0 a 999</translation>
    </message>
    <message>
        <source>main, second, both or none</source>
        <translation>main, second, both ou none</translation>
    </message>
    <message>
        <source>a colour written #RRGGBB</source>
        <translation>uma cor escrita como #RRGGBB</translation>
    </message>
    <message>
        <source>a number above 0 and at most 16</source>
        <translation>um número maior que 0 e no máximo 16</translation>
    </message>
    <message>
        <source>a size written WIDTHxHEIGHT, such as 800x400</source>
        <translation>um tamanho escrito como LARGURAxALTURA, por exemplo 800x400</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada padrão</translation>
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
        <translation>%1: não contém tempos de resolução</translation>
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
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Imagem SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Não foi possível gravar o arquivo.</translation>
    </message>
    <message>
        <source>The chart has no area to draw.</source>
        <translation>O gráfico não tem área para desenhar.</translation>
    </message>
    <message>
        <source>The chart could not be drawn.</source>
        <translation>Não foi possível desenhar o gráfico.</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Copy Image at 2×</source>
        <translation>Copiar imagem em 2×</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Salvar como…</translation>
    </message>
    <message>
        <source>Save at 2×…</source>
        <translation>Salvar em 2×…</translation>
    </message>
    <message>
        <source>CubeTime JSON</source>
        <translation>CubeTime JSON</translation>
    </message>
    <message>
        <source>csTimer backup</source>
        <translation>Backup do csTimer</translation>
    </message>
    <message>
        <source>CubeDesk data export</source>
        <translation>Exportação de dados do CubeDesk</translation>
    </message>
    <message>
        <source>This is a database file (DCTimer), not a file of solve times this program reads.</source>
        <translation>Este é um arquivo de banco de dados (DCTimer), não um arquivo de tempos de resolução que este programa consiga ler.</translation>
    </message>
    <message>
        <source>This is a binary file, not a text of solve times.</source>
        <translation>Este é um arquivo binário, não um texto de tempos de resolução.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Não é possível ler o arquivo: %1.</translation>
    </message>
    <message>
        <source>Standard input cannot be read.</source>
        <translation>Não é possível ler a entrada padrão.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Esta é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>The file is larger than 1 GiB.</source>
        <translation>O arquivo é maior que 1 GiB.</translation>
    </message>
    <message>
        <source>The file holds no set of solves.</source>
        <extracomment>A set of solves is one list of times in a timer&apos;s file (a session, an event); use the same word as for the chart&apos;s two data sets.</extracomment>
        <translation>O arquivo não contém nenhum conjunto de resoluções.</translation>
    </message>
    <message>
        <source>No set is called &quot;%1&quot;; the file holds:</source>
        <translation>Nenhum conjunto se chama “%1”; o arquivo contém:</translation>
    </message>
    <message>
        <source>1 solve</source>
        <translation>1 resolução</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The caption of a chart of the solves between two dates.
----------
A part of a comparison by month: the first and last day it holds solves of.
----------
The days of a set&apos;s first and last solve.</extracomment>
        <translation>de %1 a %2</translation>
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
        <translation>Backup do Cubic Timer</translation>
    </message>
    <message>
        <source>Twisty Timer backup</source>
        <translation>Backup do Twisty Timer</translation>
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
        <translation>Tabela</translation>
    </message>
    <message>
        <source>csTimer statistics</source>
        <translation>Estatísticas do csTimer</translation>
    </message>
    <message>
        <source>CubeTime text</source>
        <translation>Texto do CubeTime</translation>
    </message>
    <message>
        <source>CubeDesk text</source>
        <translation>Texto do CubeDesk</translation>
    </message>
    <message>
        <source>Cubic Timer export</source>
        <translation>Exportação do Cubic Timer</translation>
    </message>
    <message>
        <source>Twisty Timer export</source>
        <translation>Exportação do Twisty Timer</translation>
    </message>
    <message>
        <source>DCTimer export</source>
        <translation>Exportação do DCTimer</translation>
    </message>
    <message>
        <source>Plain list</source>
        <translation>Lista simples</translation>
    </message>
    <message>
        <source>Target %1.</source>
        <translation>Meta %1.</translation>
    </message>
    <message>
        <source>%1: %2 at or below it.</source>
        <extracomment>Read by screen readers after &quot;Target %1.&quot;. %1 is &quot;Foreground&quot; or &quot;Background&quot;, %2 the share of its solves at or below the target time, as &quot;42.9 % (3 of 7)&quot;; &quot;it&quot; is the target time.</extracomment>
        <translation>%1: %2 nesse tempo ou abaixo.</translation>
    </message>
    <message>
        <source>A goal time in seconds, drawn as a line with each set&apos;s share at or below it; --print-stats prints the shares too.</source>
        <translation>Um tempo-meta em segundos, desenhado como uma linha com a parcela de cada conjunto nesse tempo ou abaixo; --print-stats também imprime as parcelas.</translation>
    </message>
    <message>
        <source>a number of seconds above 0</source>
        <translation>um número de segundos acima de 0</translation>
    </message>
    <message>
        <source>≤ %1: %2</source>
        <translation>≤ %1: %2</translation>
    </message>
    <message>
        <source>Set Target Time</source>
        <translation>Definir tempo-meta</translation>
    </message>
    <message>
        <source>Target time in seconds:</source>
        <translation>Tempo-meta em segundos:</translation>
    </message>
    <message>
        <source>Set Target Time…</source>
        <extracomment>&quot;Set&quot; is the verb: asks for a goal time and draws it as a line on the chart.</extracomment>
        <translation>Definir tempo-meta…</translation>
    </message>
    <message>
        <source>Remove Target Line</source>
        <translation>Remover linha de meta</translation>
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
        <translation>Meta %1</translation>
    </message>
    <message>
        <source>Choose a set of solves</source>
        <translation>Escolha um conjunto de resoluções</translation>
    </message>
    <message>
        <source>Timer files (*.txt *.csv *.tsv *.json);;All files (*)</source>
        <translation>Arquivos de timer (*.txt *.csv *.tsv *.json);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>No solve times found: the set is now empty.</source>
        <translation>Nenhum tempo de resolução encontrado: o conjunto agora está vazio.</translation>
    </message>
    <message numerus="yes">
        <source>DNF left out: %n</source>
        <translation>
            <numerusform>DNF deixados de fora: %n</numerusform>
            <numerusform>DNF deixados de fora: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Entries skipped: %n</source>
        <translation>
            <numerusform>Entradas ignoradas: %n</numerusform>
            <numerusform>Entradas ignoradas: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no text or file.</source>
        <translation>A área de transferência não contém texto nem arquivo.</translation>
    </message>
    <message>
        <source>Open data</source>
        <translation>Abrir dados</translation>
    </message>
    <message>
        <source>Open 2nd data</source>
        <translation>Abrir 2º conjunto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>Não é possível ler “%1”.</translation>
    </message>
    <message>
        <source>The text cannot be read.</source>
        <translation>Não é possível ler o texto.</translation>
    </message>
    <message>
        <source>Nothing loaded</source>
        <translation>Nada carregado</translation>
    </message>
    <message>
        <source>%1
%2
Both data sets are as they were.</source>
        <translation>%1
%2
Os dois conjuntos continuam como estavam.</translation>
    </message>
    <message numerus="yes">
        <source>Solves read: %n</source>
        <translation>
            <numerusform>Resoluções lidas: %n</numerusform>
            <numerusform>Resoluções lidas: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The title is shortened to fit the chart.</source>
        <translation>O título foi encurtado para caber no gráfico.</translation>
    </message>
    <message>
        <source>The target&apos;s label shows the shares without counts.</source>
        <translation>O rótulo da meta mostra as porcentagens sem as contagens.</translation>
    </message>
    <message>
        <source>The target&apos;s label is left out.</source>
        <translation>O rótulo da meta foi omitido.</translation>
    </message>
    <message>
        <source>The statistics panel is left out.</source>
        <translation>O painel de estatísticas foi omitido.</translation>
    </message>
    <message>
        <source>The foreground&apos;s quartile labels are left out.</source>
        <translation>Os rótulos de quartis do primeiro plano foram omitidos.</translation>
    </message>
    <message>
        <source>The background&apos;s quartile labels are left out.</source>
        <translation>Os rótulos de quartis do segundo plano foram omitidos.</translation>
    </message>
    <message>
        <source>Too small for everything:</source>
        <extracomment>Read by screen readers before the list of what the chart left out.</extracomment>
        <translation>Pequeno demais para tudo:</translation>
    </message>
    <message>
        <source>Paste times, drop a timer&apos;s file here, or press Ctrl+O</source>
        <translation>Cole tempos, solte aqui o arquivo de um timer ou pressione Ctrl+O</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Times read as milliseconds</source>
        <translation>Tempos lidos como milissegundos</translation>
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
        <translation>Outro</translation>
    </message>
    <message>
        <source>%1 One-Handed</source>
        <translation>%1 com uma mão</translation>
    </message>
    <message>
        <source>%1 Blindfolded</source>
        <translation>%1 às cegas</translation>
    </message>
    <message>
        <source>%1 Fewest Moves</source>
        <translation>%1 menor número de movimentos</translation>
    </message>
    <message>
        <source>%1 Multi-Blind</source>
        <translation>%1 múltiplos às cegas</translation>
    </message>
    <message>
        <source>This is an OpenDocument spreadsheet: save it as CSV and open that.</source>
        <translation>Esta é uma planilha OpenDocument: salve-a como CSV e abra esse arquivo.</translation>
    </message>
    <message>
        <source>This is an Excel workbook: save it as CSV and open that.</source>
        <translation>Esta é uma pasta de trabalho do Excel: salve-a como CSV e abra esse arquivo.</translation>
    </message>
    <message>
        <source>This is a Numbers spreadsheet: export it as CSV and open that.</source>
        <translation>Esta é uma planilha do Numbers: exporte-a como CSV e abra esse arquivo.</translation>
    </message>
    <message>
        <source>Several sets are called &quot;%1&quot;; choose one by its number:</source>
        <translation>Vários conjuntos se chamam “%1”; escolha um pelo número:</translation>
    </message>
    <message>
        <source>This file is a %1 with no solves.</source>
        <translation>Este arquivo (%1) não contém resoluções.</translation>
    </message>
    <message>
        <source>a comma or a closing bracket is missing</source>
        <translation>falta uma vírgula ou um colchete de fechamento</translation>
    </message>
    <message>
        <source>a comma or colon is missing</source>
        <translation>falta uma vírgula ou dois-pontos</translation>
    </message>
    <message>
        <source>a text in quotes is not closed or not valid</source>
        <translation>um texto entre aspas não está fechado ou não é válido</translation>
    </message>
    <message>
        <source>more follows after the end of the JSON</source>
        <translation>há mais conteúdo após o fim do JSON</translation>
    </message>
    <message>
        <source>it is nested too deeply or too large</source>
        <translation>está aninhado demais ou é grande demais</translation>
    </message>
    <message>
        <source>a value is not valid</source>
        <translation>um valor não é válido</translation>
    </message>
    <message>
        <source>The JSON is broken.</source>
        <translation>O JSON não é válido.</translation>
    </message>
    <message>
        <source>The JSON is broken at line %1, column %2: %3.</source>
        <translation>O JSON não é válido na linha %1, coluna %2: %3.</translation>
    </message>
    <message>
        <source>Cubeast CSV</source>
        <translation>CSV do Cubeast</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>não é possível escrever na saída padrão: %1</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>a escrita falhou</translation>
    </message>
    <message>
        <source>--size and --scale: the image would be %1x%2 pixels, less than 1 pixel a side</source>
        <translation>--size e --scale: a imagem teria %1x%2 pixels, menos de 1 pixel por lado</translation>
    </message>
    <message>
        <source>unknown option: --%1</source>
        <translation>opção desconhecida: --%1</translation>
    </message>
    <message>
        <source>--target: &quot;%1&quot; rounds to 0.00 s; the target is kept to the hundredth and has to be at least 0.01</source>
        <translation>--target: “%1” arredonda para 0.00 s; a meta é guardada em centésimos e precisa ser de pelo menos 0.01</translation>
    </message>
    <message>
        <source>--size: &quot;%1&quot; is too large: at most %2 pixels a side</source>
        <translation>--size: “%1” é grande demais: no máximo %2 pixels por lado</translation>
    </message>
    <message>
        <source>%1: standard input is closed</source>
        <translation>%1: a entrada padrão está fechada</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln sets of solves. Type to find one by its name, event or number.</source>
        <translation>
            <numerusform>O arquivo contém %Ln conjunto de resoluções. Digite para achar um pelo nome, evento ou número.</numerusform>
            <numerusform>O arquivo contém %Ln conjuntos de resoluções. Digite para achar um pelo nome, evento ou número.</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter the sets</source>
        <translation>Filtrar os conjuntos</translation>
    </message>
    <message>
        <source>Sets of solves</source>
        <translation>Conjuntos de resoluções</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lendo %1…</translation>
    </message>
    <message>
        <source>Waiting for the data of %1…</source>
        <translation>Aguardando os dados de %1…</translation>
    </message>
    <message>
        <source>The name leads into a loop of symbolic links; nothing was written.</source>
        <translation>O nome leva a um ciclo de links simbólicos; nada foi escrito.</translation>
    </message>
    <message>
        <source>This is a folder, not a file; nothing was written.</source>
        <translation>Isto é uma pasta, não um arquivo; nada foi escrito.</translation>
    </message>
    <message>
        <source>This is a device, a pipe or a socket, not a regular file; nothing was written.</source>
        <translation>Isto é um dispositivo, um pipe ou um socket, não um arquivo comum; nada foi escrito.</translation>
    </message>
    <message>
        <source>The name leads into a loop of symbolic links.</source>
        <translation>O nome leva a um ciclo de links simbólicos.</translation>
    </message>
    <message>
        <source>A folder on the way to the file may not be searched (no permission).</source>
        <translation>Uma pasta no caminho do arquivo não pode ser percorrida (sem permissão).</translation>
    </message>
    <message>
        <source>A part of the path is a file, not a folder.</source>
        <translation>Uma parte do caminho é um arquivo, não uma pasta.</translation>
    </message>
    <message numerus="yes">
        <source>Of them, times of 0 or less: %n</source>
        <translation>
            <numerusform>Destas, tempos de 0 ou menos: %n</numerusform>
            <numerusform>Destas, tempos de 0 ou menos: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <source>The file holds no solve times.</source>
        <translation>O arquivo não contém tempos de resolução.</translation>
    </message>
    <message>
        <source>This is binary data, not a text of solve times.</source>
        <translation>São dados binários, não um texto de tempos de resolução.</translation>
    </message>
    <message>
        <source>This JSON is not a timer file this program reads (%1).</source>
        <translation>Este JSON não é um arquivo de timer que este programa consiga ler (%1).</translation>
    </message>
    <message>
        <source>%1: 1 solve time, median %2 s.</source>
        <extracomment>Read by screen readers. %1 is &quot;Foreground&quot; or &quot;Background&quot; (the data set), %2 the median of its one solve time in seconds.</extracomment>
        <translation>%1: 1 tempo de resolução, mediana %2 s.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n solve times, median %2 s.</source>
        <translation>
            <numerusform>%1: %n tempo de resolução, mediana %2 s.</numerusform>
            <numerusform>%1: %n tempos de resolução, mediana %2 s.</numerusform>
        </translation>
    </message>
    <message>
        <source>--size and --scale: %1x%2 pixels is more than an image can hold here (at most %3 a side, %L4 pixels in all)</source>
        <translation>--size e --scale: %1x%2 pixels é mais do que uma imagem comporta aqui (no máximo %3 por lado, %L4 pixels no total)</translation>
    </message>
    <message>
        <source>The text holds no set of solves.</source>
        <translation>O texto não contém nenhum conjunto de resoluções.</translation>
    </message>
    <message>
        <source>The folder of the settings file cannot be created.</source>
        <translation>Não é possível criar a pasta do arquivo de configurações.</translation>
    </message>
    <message>
        <source>The settings file&apos;s lock file is in use or cannot be removed.</source>
        <translation>O arquivo de bloqueio do arquivo de configurações está em uso ou não pode ser removido.</translation>
    </message>
    <message>
        <source>The settings file&apos;s lock file cannot be created.</source>
        <translation>Não é possível criar o arquivo de bloqueio do arquivo de configurações.</translation>
    </message>
    <message>
        <source>The settings file cannot be written.</source>
        <translation>Não é possível gravar o arquivo de configurações.</translation>
    </message>
    <message>
        <source>Tamberlune: the chart title could not be stored in %1. %2</source>
        <translation>Tamberlune: não foi possível salvar o título do gráfico em %1. %2</translation>
    </message>
    <message>
        <source>Tamberlune: the target time could not be stored in %1. %2</source>
        <translation>Tamberlune: não foi possível salvar o tempo-meta em %1. %2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The title drawn above the chart.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O título exibido acima do gráfico.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Level of detail:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;A multiplier on the variance of the current samples, from which the Gaussian kernel of the density estimate is computed. In practice it narrows or widens the &amp;quot;width&amp;quot; of each data point, so the curve comes out sharper or smoother. &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;At one extreme every single time makes a spike of its own; at the other the curve is a formless blob. A value in between is the best way to &amp;quot;scout for structure&amp;quot; in the data. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Nível de detalhe:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Um multiplicador da variância das amostras atuais, a partir do qual se calcula o kernel gaussiano da estimativa de densidade. Na prática, ele estreita ou alarga a “largura” de cada ponto, e a curva fica mais nítida ou mais suave. &lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Em um extremo, cada tempo forma um pico próprio; no outro, a curva é uma mancha sem forma. Um valor intermediário é a melhor forma de “procurar estrutura” nos dados. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Draws the 25%, 50% and 75% cumulative lines (the value is the share of the area under the curve, which adds up to 100%). At a high level of detail (very jagged lines and spikes) these lines are unreliable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Desenha as linhas cumulativas de 25%, 50% e 75% (o valor é a parcela da área sob a curva, que soma 100%). Com nível de detalhe alto (linhas muito serrilhadas e picos), essas linhas são pouco confiáveis.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n solves</source>
        <translation>
            <numerusform>%n resolução</numerusform>
            <numerusform>%n resoluções</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The statistics panel shows %1 of its %n rows.</source>
        <extracomment>Read by screen readers. %n is how many rows the panel has, %1 how many of them fit.</extracomment>
        <translation>
            <numerusform>O painel de estatísticas mostra %1 de sua %n linha.</numerusform>
            <numerusform>O painel de estatísticas mostra %1 de suas %n linhas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n data files given; at most two can be charted.</source>
        <translation>
            <numerusform>%n arquivo de dados informado; no máximo dois podem ir para o gráfico.</numerusform>
            <numerusform>%n arquivos de dados informados; no máximo dois podem ir para o gráfico.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Closes a list of sets cut short: %n more are not listed.</extracomment>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n sets of solves; choose one:</source>
        <translation>
            <numerusform>O arquivo contém %n conjunto de resoluções; escolha um:</numerusform>
            <numerusform>O arquivo contém %n conjuntos de resoluções; escolha um:</numerusform>
        </translation>
    </message>
    <message>
        <source>What the second data set shows, when not what --show says.</source>
        <translation>O que o segundo conjunto de dados mostra, quando não for o de --show.</translation>
    </message>
    <message>
        <source>One phase of each solve instead of its total: total, its number, or its name (such as Cross or F2L).</source>
        <translation>Uma fase de cada resolução em vez do total: total, o número ou o nome dela (como Cross ou F2L).</translation>
    </message>
    <message>
        <source>Only the last N solves of each set.</source>
        <translation>Só as últimas N resoluções de cada conjunto.</translation>
    </message>
    <message>
        <source>Only the solves from this one on: a solve number, or a date written YYYY-MM-DD.</source>
        <translation>Só as resoluções a partir desta: um número de resolução ou uma data escrita YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Only the solves up to this one: a solve number or a date.</source>
        <translation>Só as resoluções até esta: um número de resolução ou uma data.</translation>
    </message>
    <message>
        <source>Compare one file with itself (%1): the newer part is drawn in front, the older behind.</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>Compara um arquivo consigo mesmo (%1): a parte mais nova na frente, a mais antiga atrás.</translation>
    </message>
    <message>
        <source>single, mo3, ao5, ao12, ao50 or ao100</source>
        <translation>single, mo3, ao5, ao12, ao50 ou ao100</translation>
    </message>
    <message>
        <source>--second-show needs a second data file</source>
        <translation>--second-show precisa de um segundo arquivo de dados</translation>
    </message>
    <message>
        <source>a whole number from 1 up</source>
        <translation>um número inteiro a partir de 1</translation>
    </message>
    <message>
        <source>a solve number, or a date written YYYY-MM-DD</source>
        <translation>um número de resolução ou uma data escrita YYYY-MM-DD</translation>
    </message>
    <message>
        <source>one of %1</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>um de %1</translation>
    </message>
    <message>
        <source>--compare takes one data file, not two</source>
        <translation>--compare aceita um arquivo de dados, não dois</translation>
    </message>
    <message>
        <source>--compare cannot be combined with --last, --from or --to</source>
        <translation>--compare não pode ser combinado com --last, --from ou --to</translation>
    </message>
    <message>
        <source>--details needs --print-stats</source>
        <translation>--details precisa de --print-stats</translation>
    </message>
    <message>
        <source>--compare month: %1 holds no dated solves</source>
        <translation>--compare month: %1 não contém resoluções com data</translation>
    </message>
    <message>
        <source>--phase: %1 has no phase &quot;%2&quot;</source>
        <translation>--phase: %1 não tem a fase “%2”</translation>
    </message>
    <message>
        <source>Solves</source>
        <extracomment>The session&apos;s details: how many attempts it holds, DNFs included.</extracomment>
        <translation>Resoluções</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The session&apos;s details: the plain mean of the valid singles.</extracomment>
        <translation>Média aritmética</translation>
    </message>
    <message>
        <source>Best %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>Melhor %1</translation>
    </message>
    <message>
        <source>Current %1</source>
        <extracomment>The session&apos;s details: the latest average; %1 is its name such as ao5.</extracomment>
        <translation>%1 atual</translation>
    </message>
    <message>
        <source>Session Details</source>
        <translation>Detalhes da sessão</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the session&apos;s details as text.</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Tamberlune: what the curves show could not be stored in %1: %2</source>
        <translation>Tamberlune: não foi possível guardar em %1 o que as curvas mostram: %2</translation>
    </message>
    <message>
        <source>Range of Solves</source>
        <translation>Intervalo de resoluções</translation>
    </message>
    <message>
        <source>1, or YYYY-MM-DD</source>
        <extracomment>A solve number or a date; &quot;YYYY-MM-DD&quot; is the date&apos;s form and stays as it is.</extracomment>
        <translation>1 ou YYYY-MM-DD</translation>
    </message>
    <message>
        <source>From:</source>
        <extracomment>The first solve of a range of solves: a solve number or a date.</extracomment>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <extracomment>The last solve of a range of solves: a solve number or a date.</extracomment>
        <translation>Até:</translation>
    </message>
    <message>
        <source>no solves</source>
        <extracomment>What a data set holds after a comparison split the foreground.
----------
A set of solves in a timer&apos;s file that holds none.</extracomment>
        <translation>nenhuma resolução</translation>
    </message>
    <message numerus="yes">
        <source>solves %1–%2 (%n solves)</source>
        <extracomment>What a data set holds after a comparison: the first and last solve&apos;s numbers.</extracomment>
        <translation>
            <numerusform>resoluções %1–%2 (%n resolução)</numerusform>
            <numerusform>resoluções %1–%2 (%n resoluções)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <extracomment>%1 is what the set holds (&quot;solves 1–200 (200 solves)&quot;), %2 and %3 are dates.</extracomment>
        <translation>%1, de %2 a %3</translation>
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
        <translation>Detalhes da sessão…</translation>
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
        <translation>Segunda metade em comparação com a primeira</translation>
    </message>
    <message>
        <source>This Month against the One Before</source>
        <translation>Este mês em comparação com o anterior</translation>
    </message>
    <message>
        <source>Foreground: %1. Background: %2.</source>
        <extracomment>The notice after a comparison; %1 and %2 say what each set now holds.</extracomment>
        <translation>Primeiro plano: %1. Segundo plano: %2.</translation>
    </message>
    <message>
        <source>The foreground holds no dated solves to compare by month.</source>
        <translation>O primeiro plano não contém resoluções com data para comparar por mês.</translation>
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
        <translation>Última camada</translation>
    </message>
    <message>
        <source>Worst %1</source>
        <extracomment>%1 is an average&apos;s name such as ao5 or mo3, which stays as it is.</extracomment>
        <translation>Pior %1</translation>
    </message>
    <message>
        <source>Average %1</source>
        <extracomment>The panel&apos;s trimmed mean of the averages; %1 is an average&apos;s name such as ao5.</extracomment>
        <translation>Média %1</translation>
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
        <translation>O controle deslizante “Detalhe”, de 0 a 999 (padrão 500).</translation>
    </message>
    <message>
        <source>Pixels of the image for each pixel of the chart (default 1).</source>
        <translation>Pixels da imagem para cada pixel do gráfico (padrão 1).</translation>
    </message>
    <message>
        <source>Quartile markers of main, second, both or none (default main).</source>
        <extracomment>main, second, both, none stay as they are: they are the option&apos;s values.</extracomment>
        <translation>Marcas de quartis de main, second, both ou none (padrão main).</translation>
    </message>
    <message>
        <source>The colour of the first data set (default #66CCFF).</source>
        <translation>A cor do primeiro conjunto de dados (padrão #66CCFF).</translation>
    </message>
    <message>
        <source>The colour of the second data set (default #FF8200).</source>
        <translation>A cor do segundo conjunto de dados (padrão #FF8200).</translation>
    </message>
    <message>
        <source>What the curves and figures show: single, mo3, ao5, ao12, ao50 or ao100 (default single).</source>
        <extracomment>The words after the colon and the one after &quot;default&quot; stay as they are: they are the option&apos;s values.</extracomment>
        <translation>O que as curvas e os números mostram: single, mo3, ao5, ao12, ao50 ou ao100 (padrão single).</translation>
    </message>
    <message>
        <source>With --print-stats: each set&apos;s solves, DNFs, mean, σ, best and current averages, one line each as &quot;Label: value&quot;, the labels in English.</source>
        <translation>Com --print-stats: resoluções, DNFs, média, σ, melhores médias e médias atuais de cada conjunto, uma linha cada como “Rótulo: valor”, com os rótulos em inglês.</translation>
    </message>
    <message>
        <source>Solves</source>
        <comment>submenu</comment>
        <extracomment>A submenu of the chart: which of each set&apos;s solves the curves are drawn from. Not the count of solves in Session Details, which is a text of its own.</extracomment>
        <translation>Resoluções</translation>
    </message>
    <message numerus="yes">
        <source>The curves show each set&apos;s %1; %n DNF averages are left out.</source>
        <extracomment>Read by screen readers. %1 is the average&apos;s name (ao5, mo3), which stays as it is.</extracomment>
        <translation>
            <numerusform>As curvas mostram as %1 de cada conjunto; %n média DNF fica de fora.</numerusform>
            <numerusform>As curvas mostram as %1 de cada conjunto; %n médias DNF ficam de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % (%2 of %3 %4)</source>
        <extracomment>%4 is an average&apos;s name such as ao5 or mo3, which stays as it is and takes no plural ending: &quot;52.9 % (1,238 of 2,341 ao5)&quot;, DNF averages counted.</extracomment>
        <translation>%1% (%2 de %3 %4)</translation>
    </message>
    <message>
        <source>Times typed in</source>
        <extracomment>A session of times typed in by hand, not timed by the timer.</extracomment>
        <translation>Tempos digitados</translation>
    </message>
    <message>
        <source>Online competition</source>
        <translation>Competição online</translation>
    </message>
    <message>
        <source>Online battle</source>
        <translation>Batalha online</translation>
    </message>
    <message>
        <source>Remote timer</source>
        <translation>Timer remoto</translation>
    </message>
    <message>
        <source>Edges only</source>
        <translation>Só arestas</translation>
    </message>
    <message>
        <source>Corners only</source>
        <translation>Só cantos</translation>
    </message>
    <message>
        <source>BLD helper</source>
        <translation>Ajuda para BLD</translation>
    </message>
    <message>
        <source>3x3x3 custom</source>
        <extracomment>A 3x3x3 session with scrambles the user set up.</extracomment>
        <translation>3x3x3 personalizado</translation>
    </message>
    <message>
        <source>Last slot + last layer</source>
        <translation>Último slot + última camada</translation>
    </message>
    <message>
        <source>Cross solved</source>
        <extracomment>Scrambles with the cross already solved, to train the first two layers.</extracomment>
        <translation>Cruz resolvida</translation>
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
        <translation>Segundo bloco do Roux</translation>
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
        <translation>Só meias-voltas</translation>
    </message>
    <message>
        <source>%1 no bar</source>
        <extracomment>A puzzle&apos;s scrambles that leave no solved bar.</extracomment>
        <translation>%1 sem barra</translation>
    </message>
    <message>
        <source>%1 edges</source>
        <extracomment>Only the edges of a big cube are scrambled.</extracomment>
        <translation>%1 arestas</translation>
    </message>
    <message>
        <source>Megaminx 2-gen %1</source>
        <extracomment>A Megaminx scrambled with R and U turns only; keep the angle brackets.</extracomment>
        <translation>Megaminx 2-gen %1</translation>
    </message>
    <message>
        <source>Megaminx last slot + last layer</source>
        <translation>Megaminx último slot + última camada</translation>
    </message>
    <message>
        <source>Megaminx PLL</source>
        <translation>Megaminx PLL</translation>
    </message>
    <message>
        <source>Megaminx last layer</source>
        <translation>Megaminx última camada</translation>
    </message>
    <message>
        <source>Pyraminx L4E</source>
        <translation>Pyraminx L4E</translation>
    </message>
    <message>
        <source>Pyraminx 4 tips</source>
        <translation>Pyraminx 4 pontas</translation>
    </message>
    <message>
        <source>Pyraminx no bar</source>
        <translation>Pyraminx sem barra</translation>
    </message>
    <message>
        <source>Skewb no bar</source>
        <translation>Skewb sem barra</translation>
    </message>
    <message>
        <source>Square-1 CSP</source>
        <translation>Square-1 CSP</translation>
    </message>
    <message>
        <source>15 puzzle</source>
        <translation>Quebra-cabeça de 15</translation>
    </message>
    <message>
        <source>8 puzzle</source>
        <translation>Quebra-cabeça de 8</translation>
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
        <translation>Cubo siamês (bloco %1)</translation>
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
        <translation>Revezamento %1</translation>
    </message>
    <message>
        <source>%1 With Feet</source>
        <translation>%1 com os pés</translation>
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
        <translation>1 resolução, DNF</translation>
    </message>
    <message numerus="yes">
        <source>%n solves, all DNF</source>
        <translation>
            <numerusform>%n resolução, todas DNF</numerusform>
            <numerusform>%n resoluções, todas DNF</numerusform>
        </translation>
    </message>
    <message>
        <source>Print every figure of every set to standard output as one JSON document and exit.</source>
        <translation>Imprime todos os números de cada conjunto na saída padrão como um único documento JSON e sai.</translation>
    </message>
    <message>
        <source>seconds or clock</source>
        <extracomment>The words stay as they are: they are the option&apos;s values.</extracomment>
        <translation>seconds ou clock</translation>
    </message>
    <message>
        <source>--json and --print-stats both print to standard output: choose one</source>
        <translation>--json e --print-stats escrevem ambos na saída padrão: escolha um</translation>
    </message>
    <message numerus="yes">
        <source>Phases left out: %n</source>
        <extracomment>Phases of solves (Cross, F2L...) whose recorded times cannot be true.</extracomment>
        <translation>
            <numerusform>Fases deixadas de fora: %n</numerusform>
            <numerusform>Fases deixadas de fora: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tamberlune: how times are written could not be stored in %1: %2</source>
        <translation>Tamberlune: não foi possível guardar em %1 como os tempos são escritos: %2</translation>
    </message>
    <message>
        <source>Clock Times (1:16.16)</source>
        <extracomment>A check item of the chart menu: times of a minute or more written as timers write them, such as 1:16.16 for 76.16 seconds.</extracomment>
        <translation>Tempos em minutos (1:16.16)</translation>
    </message>
    <message>
        <source>Last %1</source>
        <extracomment>In the &quot;Solves&quot; menu: the most recent solves of each set; %1 is how many (100 or 1 000), written as the language groups counts.</extracomment>
        <translation>Últimas %1</translation>
    </message>
    <message>
        <source>Last %1 against the %1 Before</source>
        <extracomment>In the &quot;Compare&quot; menu: the most recent solves against as many before them; %1 is how many (100 or 1 000), written as the language groups counts.</extracomment>
        <translation>Últimas %1 em comparação com as %1 anteriores</translation>
    </message>
    <message>
        <source>Mean %1</source>
        <extracomment>The plain mean of every shown average; %1 is an average&apos;s name such as ao5, which stays as it is (&quot;Mean ao5&quot; beside &quot;Average ao5&quot;, the trimmed one).</extracomment>
        <translation>Média aritmética %1</translation>
    </message>
    <message>
        <source>How times are written: seconds, or clock for 1:16.16 from a minute on (default seconds).</source>
        <extracomment>The words &quot;seconds&quot; and &quot;clock&quot; stay as they are: they are the option&apos;s values.</extracomment>
        <translation>Como os tempos são escritos: seconds, ou clock para 1:16.16 a partir de um minuto (padrão seconds).</translation>
    </message>
    <message>
        <source>The caption is shortened to fit the chart.</source>
        <translation>O subtítulo foi encurtado para caber no gráfico.</translation>
    </message>
    <message>
        <source>The Trim slider, 1 to 1000 (default 1000), or fit: the axis ends past the bulk of the solves, short of slow outliers.</source>
        <translation>O controle deslizante “Corte”, de 1 a 1000 (padrão 1000), ou fit: o eixo termina depois da maioria das resoluções, antes dos valores lentos atípicos.</translation>
    </message>
    <message>
        <source>fit or a whole number from 1 to 1000</source>
        <extracomment>&quot;fit&quot; is the option&apos;s value and stays as it is.</extracomment>
        <translation>fit ou um número inteiro de 1 a 1000</translation>
    </message>
    <message>
        <source>--output: nothing to draw: no set holds a valid %1</source>
        <translation>--output: nada para desenhar: nenhum conjunto contém um %1 válido</translation>
    </message>
    <message>
        <source>Too few solves in the foreground (%1): this comparison needs at least %2.</source>
        <extracomment>Why a comparison is greyed out: %1 is the foreground&apos;s solves, %2 those it needs.</extracomment>
        <translation>Resoluções insuficientes no primeiro plano (%1): esta comparação precisa de pelo menos %2.</translation>
    </message>
    <message>
        <source>The foreground holds no solves in the month before its latest solve&apos;s month.</source>
        <translation>O primeiro plano não contém resoluções no mês anterior ao da sua resolução mais recente.</translation>
    </message>
    <message>
        <source>%1: too few solves in %2 (%3): it needs at least %4</source>
        <extracomment>%1 is the option as given, %2 the file, %3 its solves, %4 those the comparison needs.</extracomment>
        <translation>%1: resoluções insuficientes em %2 (%3): são necessárias pelo menos %4</translation>
    </message>
    <message>
        <source>--compare month: %1 holds no solves in the month before its latest solve&apos;s</source>
        <translation>--compare month: %1 não contém resoluções no mês anterior ao da sua resolução mais recente</translation>
    </message>
    <message>
        <source>a solve number from 1 to %1, or a date from %2 to %3 written YYYY-MM-DD</source>
        <extracomment>What a field of the Range dialog takes: %1 the last solve number, %2 and %3 dates.</extracomment>
        <translation>um número de resolução de 1 a %1 ou uma data de %2 a %3 escrita YYYY-MM-DD</translation>
    </message>
    <message>
        <source>a solve number from 1 to %1</source>
        <extracomment>What a field of the Range dialog takes when no solve has a date.</extracomment>
        <translation>um número de resolução de 1 a %1</translation>
    </message>
    <message>
        <source>“%1” is not %2.</source>
        <extracomment>%1 is what was typed, %2 what the field takes.</extracomment>
        <translation>“%1” não é %2.</translation>
    </message>
    <message>
        <source>There is no solve %1: the numbers run from 1 to %2.</source>
        <translation>Não existe a resolução %1: os números vão de 1 a %2.</translation>
    </message>
    <message>
        <source>These solves have no dates: give solve numbers.</source>
        <translation>Estas resoluções não têm data: informe números de resolução.</translation>
    </message>
    <message>
        <source>No solves yet.</source>
        <translation>Ainda não há resoluções.</translation>
    </message>
    <message>
        <source>Solves 1 to %1</source>
        <extracomment>The solve numbers the Range dialog can take.</extracomment>
        <translation>Resoluções de 1 a %1</translation>
    </message>
    <message>
        <source>%1; no dates.</source>
        <extracomment>%1 is &quot;Solves 1 to 3,000&quot;.</extracomment>
        <translation>%1; sem datas.</translation>
    </message>
    <message>
        <source>%1; dates %2 to %3.</source>
        <extracomment>%1 is &quot;Solves 1 to 3,000&quot;, %2 and %3 the first and last day with a solve.</extracomment>
        <translation>%1; datas de %2 a %3.</translation>
    </message>
    <message>
        <source>Give the first solve, the last, or both.</source>
        <translation>Informe a primeira resolução, a última ou ambas.</translation>
    </message>
    <message>
        <source>From comes after To.</source>
        <translation>“De” vem depois de “Até”.</translation>
    </message>
    <message>
        <source>No solve lies in that range: the dates run from %1 to %2.</source>
        <translation>Nenhuma resolução está nesse intervalo: as datas vão de %1 a %2.</translation>
    </message>
    <message>
        <source>Fit to the Solves</source>
        <extracomment>Sets Trim so that the axis ends just past most solves, short of the slow outliers.</extracomment>
        <translation>Ajustar às resoluções</translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <extracomment>Read by screen readers: %1 is the chart&apos;s caption (&quot;Last 100 solves&quot;, &quot;Newer: solves 121–240; Older: solves 1–120&quot;).</extracomment>
        <translation>Exibido: %1.</translation>
    </message>
    <message>
        <source>Singles</source>
        <extracomment>In the caption of a chart whose two sets show different figures: each solve&apos;s own time.</extracomment>
        <translation>Singles</translation>
    </message>
    <message>
        <source>Solves %1–%2</source>
        <extracomment>The caption of a chart of a range of solves: the first and last solve&apos;s numbers.</extracomment>
        <translation>Resoluções %1–%2</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <extracomment>The caption of a chart of a range of solves given by a solve number and a date.</extracomment>
        <translation>De %1 até %2</translation>
    </message>
    <message>
        <source>solve %1</source>
        <extracomment>A part of a comparison that holds one solve: its number.</extracomment>
        <translation>resolução %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>The caption of a chart of the solves from a date on.</extracomment>
        <translation>A partir de %1</translation>
    </message>
    <message>
        <source>From solve %1</source>
        <extracomment>The caption of a chart of the solves from a solve number on.</extracomment>
        <translation>A partir da resolução %1</translation>
    </message>
    <message>
        <source>Up to %1</source>
        <extracomment>The caption of a chart of the solves up to a date.</extracomment>
        <translation>Até %1</translation>
    </message>
    <message>
        <source>Solves 1–%1</source>
        <extracomment>The caption of a chart of the first solves, up to a solve number.</extracomment>
        <translation>Resoluções 1–%1</translation>
    </message>
    <message>
        <source>The last solve</source>
        <extracomment>The caption of a chart of the one latest solve.</extracomment>
        <translation>A última resolução</translation>
    </message>
    <message numerus="yes">
        <source>Last %n solves</source>
        <translation>
            <numerusform>Última %n resolução</numerusform>
            <numerusform>Últimas %n resoluções</numerusform>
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
        <translation>resoluções %1–%2</translation>
    </message>
    <message>
        <source>Newer: %1</source>
        <translation>Mais recentes: %1</translation>
    </message>
    <message>
        <source>Older: %1</source>
        <extracomment>The caption&apos;s line for the older part of a comparison, drawn behind.</extracomment>
        <translation>Mais antigas: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 % (%2 of %3 attempts)</source>
        <extracomment>A share of every attempt at or under a time, DNFs counted: &quot;63.2 % (1,480 of 2,345 attempts)&quot;.</extracomment>
        <translation>
            <numerusform>%1% (%2 de %3 tentativa)</numerusform>
            <numerusform>%1% (%2 de %3 tentativas)</numerusform>
        </translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels, at most 30000 a side and 100,000,000 in all (the chart area&apos;s size in a new window).</source>
        <translation>O tamanho do gráfico em pixels, no máximo 30000 por lado e 100 milhões no total (o tamanho da área do gráfico em uma janela nova).</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is too large: at most %3</source>
        <translation>--%1: “%2” é grande demais: no máximo %3</translation>
    </message>
    <message>
        <source>--phase: the phase is empty; give total, a phase&apos;s number or its name</source>
        <translation>--phase: a fase está vazia; informe total, o número de uma fase ou o nome dela</translation>
    </message>
    <message>
        <source>The unfinished read of %1 for the foreground was given up for this one.</source>
        <translation>A leitura não concluída de %1 para o primeiro plano foi abandonada em favor desta.</translation>
    </message>
    <message>
        <source>The unfinished read of %1 for the background was given up for this one.</source>
        <translation>A leitura não concluída de %1 para o segundo plano foi abandonada em favor desta.</translation>
    </message>
    <message>
        <source>Still reading %1 for the foreground.</source>
        <translation>Ainda lendo %1 para o primeiro plano.</translation>
    </message>
    <message>
        <source>Still reading %1 for the background.</source>
        <translation>Ainda lendo %1 para o segundo plano.</translation>
    </message>
    <message>
        <source>--from %1 comes after --to %2, so no solve is between them.</source>
        <translation>--from %1 vem depois de --to %2, então não há nenhuma resolução entre eles.</translation>
    </message>
    <message numerus="yes">
        <source>--from %1 is past the last solve: there are %n.</source>
        <translation>
            <numerusform>--from %1 fica depois da última resolução: só há %n.</numerusform>
            <numerusform>--from %1 fica depois da última resolução: só há %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>No solve has a date, so a range of dates holds none of them.</source>
        <translation>Nenhuma resolução tem data, então um intervalo de datas não contém nenhuma delas.</translation>
    </message>
    <message>
        <source>No solve is dated in that range.</source>
        <translation>Nenhuma resolução tem data nesse intervalo.</translation>
    </message>
    <message>
        <source>No solve is in that range.</source>
        <translation>Não há nenhuma resolução nesse intervalo.</translation>
    </message>
    <message>
        <source>The settings file is a folder.</source>
        <translation>O arquivo de configurações é uma pasta.</translation>
    </message>
    <message>
        <source>The settings file is a device, a pipe or a socket.</source>
        <translation>O arquivo de configurações é um dispositivo, um pipe ou um socket.</translation>
    </message>
    <message>
        <source>The settings file cannot be read: %1</source>
        <translation>Não é possível ler o arquivo de configurações: %1</translation>
    </message>
    <message>
        <source>Tamberlune: the settings in %1 are not read or stored. %2</source>
        <translation>Tamberlune: as configurações em %1 não são lidas nem salvas. %2</translation>
    </message>
    <message>
        <source>No set holds a solve there, so the chart stays as it was.</source>
        <translation>Nenhum conjunto contém uma resolução aí, então o gráfico continua como estava.</translation>
    </message>
    <message>
        <source>No set holds a solve in the chosen range of solves.</source>
        <translation>Nenhum conjunto contém uma resolução no intervalo de resoluções escolhido.</translation>
    </message>
    <message>
        <source>No set holds a valid %1 (too few solves, or only DNF averages), so the chart stays as it was.</source>
        <extracomment>%1 is an average&apos;s name, such as ao12.</extracomment>
        <translation>Nenhum conjunto contém um %1 válido (poucas resoluções ou só médias DNF), então o gráfico continua como estava.</translation>
    </message>
    <message>
        <source>No set holds a valid %1 among the chosen solves (too few solves, or only DNF averages).</source>
        <translation>Nenhum conjunto contém um %1 válido entre as resoluções escolhidas (poucas resoluções ou só médias DNF).</translation>
    </message>
    <message>
        <source>This is a file of solves read in this run; nothing was written.</source>
        <translation>Este é um arquivo de resoluções lido nesta execução; nada foi escrito.</translation>
    </message>
    <message>
        <source>Show how each set changed over time (%1): one curve a group, one block of figures a group.</source>
        <extracomment>%1 lists the option&apos;s values, which stay as they are.</extracomment>
        <translation>Mostra como cada conjunto mudou ao longo do tempo (%1): uma curva por grupo, um bloco de números por grupo.</translation>
    </message>
    <message>
        <source>--by cannot be combined with --compare</source>
        <translation>--by não pode ser combinado com --compare</translation>
    </message>
    <message>
        <source>Longest streak ≤ %1: %2 (current %3)</source>
        <extracomment>A run of solves in a row at or under the target, as cubers count one.</extracomment>
        <translation>Maior sequência ≤ %1: %2 (atual %3)</translation>
    </message>
    <message>
        <source>--by %1: %2 holds no dated solves</source>
        <translation>--by %1: %2 não contém resoluções com data</translation>
    </message>
    <message numerus="yes">
        <source>--by %1: %2 holds %n solves without a date; group them by count, as --by 100</source>
        <translation>
            <numerusform>--by %1: %2 contém %n resolução sem data; agrupe por quantidade, como --by 100</numerusform>
            <numerusform>--by %1: %2 contém %n resoluções sem data; agrupe por quantidade, como --by 100</numerusform>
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
            <numerusform>%n grupo com menos de 5 resoluções mostrado como ponto</numerusform>
            <numerusform>%n grupos com menos de 5 resoluções mostrados como pontos</numerusform>
        </translation>
    </message>
    <message>
        <source>Every second group shown: enlarge the chart for all</source>
        <translation>Mostrado um grupo a cada dois: amplie o gráfico para ver todos</translation>
    </message>
    <message numerus="yes">
        <source>Too small for %n groups: enlarge the chart</source>
        <translation>
            <numerusform>Pequeno demais para %n grupo: amplie o gráfico</numerusform>
            <numerusform>Pequeno demais para %n grupos: amplie o gráfico</numerusform>
        </translation>
    </message>
    <message>
        <source>Tamberlune: how the solves are grouped to show progress could not be stored in %1: %2</source>
        <translation>Tamberlune: não foi possível salvar em %1 como as resoluções são agrupadas para mostrar o progresso: %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>A submenu of the chart: draws each set&apos;s distribution group by group (month by month, say), stacked, to show how the times change.</extracomment>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>In the &quot;Progress&quot; menu: the usual chart, not split into groups.</extracomment>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>By Month</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each calendar month.</extracomment>
        <translation>Por mês</translation>
    </message>
    <message>
        <source>By Week</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each week, Monday to Sunday.</extracomment>
        <translation>Por semana</translation>
    </message>
    <message>
        <source>Every %1 Solves</source>
        <extracomment>In the &quot;Progress&quot; menu: one curve for each run of %1 solves in solve order; %1 is 100 or 1 000, written as the language groups counts.</extracomment>
        <translation>A cada %1 resoluções</translation>
    </message>
    <message>
        <source>No solve of these sets has a date.</source>
        <extracomment>A tool tip of &quot;By Month&quot; and &quot;By Week&quot; when they cannot be chosen.</extracomment>
        <translation>Nenhuma resolução destes conjuntos tem data.</translation>
    </message>
    <message numerus="yes">
        <source>A progress chart of %n groups, the oldest at the top.</source>
        <extracomment>Read by screen readers: the chart shows one stacked curve per group of solves.</extracomment>
        <translation>
            <numerusform>Um gráfico de progresso de %n grupo, o mais antigo no topo.</numerusform>
            <numerusform>Um gráfico de progresso de %n grupos, o mais antigo no topo.</numerusform>
        </translation>
    </message>
    <message>
        <source>By month</source>
        <extracomment>The caption of the progress chart: one ridge for each calendar month.</extracomment>
        <translation>Por mês</translation>
    </message>
    <message>
        <source>By week</source>
        <extracomment>The caption of the progress chart: one ridge for each week.</extracomment>
        <translation>Por semana</translation>
    </message>
    <message>
        <source>Every %1 solves</source>
        <extracomment>The caption of the progress chart: one ridge for each run of %1 solves (100 or 1 000, written as the language groups counts).</extracomment>
        <translation>A cada %1 resoluções</translation>
    </message>
    <message>
        <source>Longest streak ≤ %1</source>
        <extracomment>Session Details: the most attempts in a row at or under the target (%1, a time); a DNF ends a run.</extracomment>
        <translation>Maior sequência ≤ %1</translation>
    </message>
    <message>
        <source>Current streak</source>
        <extracomment>Session Details: the attempts in a row at or under the target up to the last one.</extracomment>
        <translation>Sequência atual</translation>
    </message>
    <message>
        <source>Streak %1 · now %2</source>
        <extracomment>Under a set&apos;s share in the target&apos;s label: the longest run of solves in a row at or under the target (%1) and the run up to the last solve (%2). Keep it short.</extracomment>
        <translation>Sequência %1 · agora %2</translation>
    </message>
</context>
</TS>
