<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CardNames</name>
    <message>
        <source>пик</source>
        <translation>espadas</translation>
    </message>
    <message>
        <source>треф</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>бубен</source>
        <translation>ouros</translation>
    </message>
    <message>
        <source>червей</source>
        <translation>copas</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a card&apos;s rank, then its suit: дама пик</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>двойка</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>тройка</source>
        <translation>três</translation>
    </message>
    <message>
        <source>четвёрка</source>
        <translation>quatro</translation>
    </message>
    <message>
        <source>пятёрка</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>шестёрка</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>семёрка</source>
        <translation>sete</translation>
    </message>
    <message>
        <source>восьмёрка</source>
        <translation>oito</translation>
    </message>
    <message>
        <source>девятка</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>десятка</source>
        <translation>dez</translation>
    </message>
    <message>
        <source>валет</source>
        <translation>valete</translation>
    </message>
    <message>
        <source>дама</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>король</source>
        <translation>rei</translation>
    </message>
    <message>
        <source>туз</source>
        <translation>ás</translation>
    </message>
    <message>
        <source>закрытая карта</source>
        <translation>carta fechada</translation>
    </message>
    <message>
        <source>двойку</source>
        <translation>o dois</translation>
    </message>
    <message>
        <source>тройку</source>
        <translation>o três</translation>
    </message>
    <message>
        <source>четвёрку</source>
        <translation>o quatro</translation>
    </message>
    <message>
        <source>пятёрку</source>
        <translation>o cinco</translation>
    </message>
    <message>
        <source>шестёрку</source>
        <translation>o seis</translation>
    </message>
    <message>
        <source>семёрку</source>
        <translation>o sete</translation>
    </message>
    <message>
        <source>восьмёрку</source>
        <translation>o oito</translation>
    </message>
    <message>
        <source>девятку</source>
        <translation>o nove</translation>
    </message>
    <message>
        <source>десятку</source>
        <translation>o dez</translation>
    </message>
    <message>
        <source>валета</source>
        <translation>o valete</translation>
    </message>
    <message>
        <source>даму</source>
        <translation>a dama</translation>
    </message>
    <message>
        <source>короля</source>
        <translation>o rei</translation>
    </message>
    <message>
        <source>туза</source>
        <translation>o ás</translation>
    </message>
    <message>
        <source>пики</source>
        <translation>espadas</translation>
    </message>
    <message>
        <source>трефы</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>бубны</source>
        <translation>ouros</translation>
    </message>
    <message>
        <source>черви</source>
        <translation>copas</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>tarlen.html</source>
        <comment>the help page&apos;s file name</comment>
        <translation>tarlen_pt_BR.html</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>Колода игры</source>
        <translation>Baralho do jogo</translation>
    </message>
    <message>
        <source>Колоды %1 нет.</source>
        <translation>O baralho %1 não existe.</translation>
    </message>
    <message>
        <source>В колоде %1 нет описания index.desktop с файлом SVG.</source>
        <translation>O baralho %1 não tem um index.desktop que indique um arquivo SVG.</translation>
    </message>
    <message>
        <source>Колода %1 не читается (файл больше %2 МБ или недоступен).</source>
        <translation>Não foi possível ler o baralho %1 (o arquivo passa de %2 MB ou está inacessível).</translation>
    </message>
    <message>
        <source>Файл колоды %1 — не SVG или повреждён.</source>
        <translation>O arquivo do baralho %1 não é SVG ou está danificado.</translation>
    </message>
    <message>
        <source>Колода %1 открывается слишком долго.</source>
        <translation>O baralho %1 demora demais para abrir.</translation>
    </message>
    <message>
        <source>В колоде %1 нет карты «%2».</source>
        <translation>Falta a carta “%2” no baralho %1.</translation>
    </message>
    <message>
        <source>Модуль колод %1 не загружается: %2</source>
        <translation>Não foi possível carregar o módulo de baralhos %1: %2</translation>
    </message>
    <message>
        <source>Модуль колод не найден (искали: %1).</source>
        <translation>O módulo de baralhos não foi encontrado (procurado em: %1).</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Файл обрывается посреди записи.</source>
        <translation>O arquivo termina no meio de um registro.</translation>
    </message>
    <message>
        <source>Файл испорчен: строки, которых игра не могла записать, не показаны.</source>
        <translation>O arquivo está danificado: as linhas que o jogo não poderia ter gravado não são mostradas.</translation>
    </message>
    <message>
        <source>Таблицу чемпионов сейчас пишет другая копия игры.</source>
        <translation>Outra cópia do jogo está gravando a tabela de campeões neste momento.</translation>
    </message>
    <message>
        <source>%1 не был файлом блокировки.
Он сохранён как
%2</source>
        <translation>%1 não era um arquivo de bloqueio.
Ele foi guardado como
%2</translation>
    </message>
    <message>
        <source>%1 не файл блокировки, и убрать его нельзя; игра его не трогает.</source>
        <translation>%1 não é um arquivo de bloqueio e não pode ser tirado do lugar; o jogo não mexe nele.</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 não encontrado</translation>
    </message>
    <message>
        <source>file %1
incorrect library format</source>
        <translation>arquivo %1
formato de biblioteca incorreto</translation>
    </message>
    <message>
        <source>Статистику сейчас пишет другая копия игры.</source>
        <translation>Outra cópia do jogo está gravando as estatísticas neste momento.</translation>
    </message>
    <message>
        <source>Это не обычный файл.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Файл больше любого, что пишет игра.</source>
        <translation>O arquivo é maior do que qualquer um que o jogo grava.</translation>
    </message>
    <message>
        <source>Error Writing File
%1
%2</source>
        <translation>Erro ao gravar o arquivo
%1
%2</translation>
    </message>
    <message>
        <source>%1: на его месте была ссылка не на файл игры.
Она сохранена как
%2</source>
        <translation>%1: em seu lugar havia um link que não aponta para um arquivo do jogo.
Ele foi guardado como
%2</translation>
    </message>
    <message>
        <source>%1 не читается: %2
Старый файл сохранён как
%3</source>
        <translation>Não foi possível ler %1: %2
O arquivo antigo foi guardado como
%3</translation>
    </message>
    <message>
        <source>%1: на его месте был не обычный файл.
Он сохранён как
%2</source>
        <translation>%1: em seu lugar havia algo que não é um arquivo comum.
Ele foi guardado como
%2</translation>
    </message>
    <message>
        <source>%1 испорчен.
Старый файл сохранён как
%2</source>
        <translation>%1 está danificado.
O arquivo antigo foi guardado como
%2</translation>
    </message>
    <message>
        <source>Домашняя папка не найдена: настройки, результаты и начатая партия сохранятся только до выхода из игры.</source>
        <translation>A pasta pessoal não foi encontrada: as configurações, os resultados e a partida em andamento só serão mantidos até você sair do jogo.</translation>
    </message>
</context>
<context>
    <name>SolveTool</name>
    <message>
        <source>Incorrect format or error read file</source>
        <translation>formato incorreto ou erro ao ler o arquivo</translation>
    </message>
    <message>
        <source>give one game, deal or range only</source>
        <translation>indique uma coisa só: uma partida, uma distribuição ou um intervalo</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>bad deal number: %1</source>
        <translation>número de distribuição inválido: %1</translation>
    </message>
    <message>
        <source>bad range: %1 (FIRST-LAST, 1 to 999999999)</source>
        <translation>intervalo inválido: %1 (PRIMEIRO-ÚLTIMO, de 1 a 999999999)</translation>
    </message>
    <message>
        <source>bad number of seconds: %1</source>
        <translation>número de segundos inválido: %1</translation>
    </message>
    <message>
        <source>bad number of nodes: %1</source>
        <translation>número de posições inválido: %1</translation>
    </message>
    <message>
        <source>bad number of jobs: %1</source>
        <translation>número de threads inválido: %1</translation>
    </message>
    <message>
        <source>bad number of suits: %1 (1, 2 or 4)</source>
        <translation>número de naipes inválido: %1 (1, 2 ou 4)</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>opção desconhecida: %1</translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation>nada a fazer: indique uma partida, uma distribuição ou um intervalo</translation>
    </message>
    <message>
        <source>--out goes with one game or deal</source>
        <translation>--out só vale com uma partida ou uma distribuição</translation>
    </message>
    <message>
        <source>--hint goes with one game or deal</source>
        <translation>--hint só vale com uma partida ou uma distribuição</translation>
    </message>
    <message>
        <source>--hint takes no --seconds or --nodes</source>
        <translation>--hint não aceita --seconds nem --nodes</translation>
    </message>
    <message>
        <source>--out-dir goes with --play</source>
        <translation>--out-dir só vale com --play</translation>
    </message>
    <message>
        <source>--jobs goes with --judge or --play</source>
        <translation>--jobs só vale com --judge ou --play</translation>
    </message>
    <message>
        <source>--suits goes with a deal or a range; a saved game knows its own</source>
        <translation>--suits vale com uma distribuição ou um intervalo; uma partida salva já sabe os seus naipes</translation>
    </message>
    <message>
        <source>--nodes goes with a game, a deal or --judge</source>
        <translation>--nodes vale com uma partida, uma distribuição ou --judge</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>the game refused the solver&apos;s line; counted as unknown</source>
        <translation>o jogo recusou as jogadas do resolvedor; resultado contado como desconhecido</translation>
    </message>
    <message>
        <source>no winning line, %1 not written</source>
        <translation>nenhuma vitória encontrada, %1 não foi gravado</translation>
    </message>
    <message>
        <source>the game is won; no hint</source>
        <translation>a partida já está ganha; não há dica</translation>
    </message>
    <message>
        <source>no move to make, %1 not written</source>
        <translation>não há jogada a fazer, %1 não foi gravado</translation>
    </message>
    <message>
        <source>the game refused the hint&apos;s move, %1 not written</source>
        <translation>o jogo recusou a jogada da dica, %1 não foi gravado</translation>
    </message>
    <message>
        <source>the game refused the solver&apos;s line</source>
        <translation>o jogo recusou as jogadas do resolvedor</translation>
    </message>
    <message>
        <source>--analyse goes with one saved game, without --hint</source>
        <translation>--analyse só vale com uma única partida salva, sem --hint</translation>
    </message>
    <message>
        <source>usage: tarlen-solve GAME.SOL [--out WON.SOL] [--seconds S] [--nodes K]
       tarlen-solve --deal N [--out WON.SOL] [--seconds S] [--nodes K]
       tarlen-solve GAME.SOL --hint [--out NEXT.SOL]
       tarlen-solve --deal N --hint [--out NEXT.SOL]
       tarlen-solve GAME.SOL --analyse [--out WON.SOL] [--seconds S] [--nodes K]
       tarlen-solve --judge FIRST-LAST [--seconds S] [--nodes K] [--jobs J]
       tarlen-solve --play FIRST-LAST [--out-dir D] [--jobs J] [--strength]
       tarlen-solve --help | --version
A deal, --judge and --play take --suits 1, 2 or 4 (4 by default); a saved
game knows its own. Deal numbers run from 1 to 999999999. The search stops
after S seconds (10 by default); --nodes alone bounds it by positions only,
so that its answer is the same on any machine, and with --seconds by
whichever comes first. --hint prints the hint the game would give, and with
--out saves the game with that move made. --jobs shares a range among J
threads (all cores by default); what is printed and written is the same
with any number. --strength lets --play and --hint look further, at
several times the time.
--analyse looks back through the game for the move that lost it, within K
positions (the window&apos;s own budget by default); --out saves the game up to
the last table that could be won, followed by a win from there.
</source>
        <translation>uso: tarlen-solve JOGO.SOL [--out VITÓRIA.SOL] [--seconds S] [--nodes K]
     tarlen-solve --deal N [--out VITÓRIA.SOL] [--seconds S] [--nodes K]
     tarlen-solve JOGO.SOL --hint [--out DEPOIS.SOL]
     tarlen-solve --deal N --hint [--out DEPOIS.SOL]
     tarlen-solve JOGO.SOL --analyse [--out ROTA.SOL] [--seconds S] [--nodes K]
     tarlen-solve --judge PRIMEIRO-ÚLTIMO [--seconds S] [--nodes K] [--jobs J]
     tarlen-solve --play PRIMEIRO-ÚLTIMO [--out-dir D] [--jobs J] [--strength]
     tarlen-solve --help | --version
Uma distribuição, --judge e --play aceitam --suits 1, 2 ou 4 (4 por padrão);
uma partida salva já sabe os seus naipes. Os números de distribuição vão de
1 a 999999999. A busca para depois de S segundos (10 por padrão); --nodes
sem --seconds a limita só pelo número de posições, para que a resposta seja
a mesma em qualquer máquina, e junto com --seconds, pelo que vier primeiro.
--hint mostra a dica que o jogo daria e, com --out, salva a partida com essa
jogada feita. --jobs divide um intervalo entre J threads (por padrão, uma
por núcleo); o que é mostrado e gravado é o mesmo com qualquer número.
--strength faz --play e --hint olharem mais longe, em várias vezes o tempo.
--analyse procura no histórico a jogada que perdeu a partida, dentro de K
posições (por padrão, o mesmo limite que o jogo usa); --out salva a partida
até a última mesa que podia ser ganha, seguida de uma vitória dali.
</translation>
    </message>
    <message>
        <source>--strength goes with --play or --hint</source>
        <translation>--strength só vale com --play ou --hint</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message numerus="yes">
        <source>Это можно покласть в %n стопоку</source>
        <translation>
            <numerusform>Isso aí cabe em %n montinho</numerusform>
            <numerusform>Isso aí cabe em %n montinhos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n место ждет это</source>
        <translation>
            <numerusform>%n lugar está esperando por isso</numerusform>
            <numerusform>%n lugares estão esperando por isso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Можно положить. (%n место)</source>
        <translation>
            <numerusform>Dá para colocar. (%n lugar)</numerusform>
            <numerusform>Dá para colocar. (%n lugares)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Имеется %n место для этой пачки</source>
        <translation>
            <numerusform>Tem %n lugar para esse bolo de cartas</numerusform>
            <numerusform>Tem %n lugares para esse bolo de cartas</numerusform>
        </translation>
    </message>
    <message>
        <source>Число возможных кандидатов :%1</source>
        <translation>Número de candidatos possíveis :%1</translation>
    </message>
    <message>
        <source>Никуда не поставишь</source>
        <translation>Não tem onde pôr</translation>
    </message>
    <message>
        <source>Это не перетаскивается</source>
        <translation>Essa aí não sai do lugar</translation>
    </message>
    <message>
        <source>Просто так посмотри</source>
        <translation>Só dando uma olhadinha, né?</translation>
    </message>
    <message>
        <source>Это невозможно никуда покласть</source>
        <translation>Não existe lugar no mundo para isso</translation>
    </message>
    <message>
        <source>Отпусти ее пожалуйста</source>
        <translation>Solta ela, por favor</translation>
    </message>
    <message>
        <source>Раздача успешно завершена</source>
        <translation>Cartas distribuídas. Boa sorte!</translation>
    </message>
    <message>
        <source>Состояние:- начало игры</source>
        <translation>Estado:- começo de jogo</translation>
    </message>
    <message>
        <source>С этого и начнем</source>
        <translation>Vamos começar com isso aí</translation>
    </message>
    <message>
        <source>Вот такой расклад у нас нынче</source>
        <translation>Hoje as cartas são estas</translation>
    </message>
    <message>
        <source>Роздано. Можно начинать</source>
        <translation>Tudo dado. Pode começar</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>колода пуста</source>
        <translation>monte vazio</translation>
    </message>
    <message numerus="yes">
        <source>колода: %n раздача</source>
        <comment>rows left to deal</comment>
        <translation>
            <numerusform>monte: %n distribuição</numerusform>
            <numerusform>monte: %n distribuições</numerusform>
        </translation>
    </message>
    <message>
        <source>пустой столбец %1</source>
        <translation>coluna vazia %1</translation>
    </message>
    <message>
        <source>столбец %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>место для масти %1</source>
        <translation>fundação %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>vazia</translation>
    </message>
    <message numerus="yes">
        <source>%n карта</source>
        <comment>cards in the stock</comment>
        <translation>
            <numerusform>%n carta</numerusform>
            <numerusform>%n cartas</numerusform>
        </translation>
    </message>
    <message>
        <source>собраны %1</source>
        <comment>a complete suit: собраны черви</comment>
        <translation>naipe completo de %1</translation>
    </message>
    <message>
        <source>открыта: %1</source>
        <translation>aberta: %1</translation>
    </message>
    <message>
        <source>открыты: %1</source>
        <translation>abertas: %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of open cards</comment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n закрытая</source>
        <comment>face-down cards in a column</comment>
        <translation>
            <numerusform>%n fechada</numerusform>
            <numerusform>%n fechadas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the face-down cards, then the open ones</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>О программе</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Игрушка &quot;Tarlen&quot;.   v%1</source>
        <translation>O joguinho &quot;Tarlen&quot;.   v%1</translation>
    </message>
    <message>
        <source>© Tarlen, свободная программа</source>
        <translation>© Tarlen, software livre</translation>
    </message>
    <message>
        <source>Автор: команда Tarlen</source>
        <translation>Autoria: equipe Tarlen</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>Почта</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TAnalysisAid</name>
    <message>
        <source>Разбираю партию...</source>
        <translation>Analisando a partida...</translation>
    </message>
    <message>
        <source>Эту партию ещё можно выиграть: ни один ход её не проиграл.</source>
        <translation>Esta partida ainda pode ser ganha: nenhuma jogada a perdeu.</translation>
    </message>
    <message>
        <source>Эту раздачу нельзя было выиграть никак: выигрыша не было уже с первого хода.</source>
        <translation>Esta distribuição não tinha como ser ganha: já não havia vitória desde a primeira jogada.</translation>
    </message>
    <message>
        <source>Партию можно было выиграть до хода %1: %2. После этого хода выигрыша уже не было.</source>
        <extracomment>%1: the move&apos;s number, %2: the move in the hint&apos;s words</extracomment>
        <translation>A partida podia ser ganha até a jogada %1: %2. Depois dessa jogada já não havia vitória.</translation>
    </message>
    <message>
        <source>Разбор не успел найти ход, который проиграл партию. Доказано, что до хода %1 (%2) её ещё можно было выиграть.</source>
        <extracomment>%1: the move&apos;s number, %2: the move in the hint&apos;s words</extracomment>
        <translation>A análise não teve tempo de achar a jogada que perdeu a partida. Ficou provado que até a jogada %1 (%2) ela ainda podia ser ganha.</translation>
    </message>
    <message>
        <source>Разбор не успел: выигрыша не нашлось, но и проигрыш с первого хода не доказан.</source>
        <translation>A análise não teve tempo: não achou vitória, mas também não provou que a partida estava perdida desde a primeira jogada.</translation>
    </message>
    <message>
        <source>Как стоит сейчас, партия проиграна.</source>
        <translation>Do jeito que está agora, a partida está perdida.</translation>
    </message>
    <message>
        <source>После хода %1 выигрыша уже нет.</source>
        <translation>Depois da jogada %1 já não há vitória.</translation>
    </message>
</context>
<context>
    <name>TDemonstration</name>
    <message>
        <source>Полезных ходов больше не осталось: демонстрация окончена</source>
        <translation>Não sobrou nenhuma jogada útil: a demonstração terminou</translation>
    </message>
    <message>
        <source>Демонстрация: играет компьютер</source>
        <translation>Demonstração: o computador joga</translation>
    </message>
    <message>
        <source>Демонстрация окончена</source>
        <translation>A demonstração terminou</translation>
    </message>
    <message>
        <source>Демонстрация остановилась: ход не удался</source>
        <translation>A demonstração parou: uma jogada não deu certo</translation>
    </message>
    <message>
        <source>Демонстрация: %1</source>
        <extracomment>%1: the move, in the hint&apos;s words (&quot;положи восьмёрку треф на девятку червей&quot;)</extracomment>
        <translation>Demonstração: %1</translation>
    </message>
    <message>
        <source>Демонстрация выиграла партию</source>
        <translation>A demonstração ganhou a partida</translation>
    </message>
    <message>
        <source>Демонстрация остановлена</source>
        <translation>A demonstração foi interrompida</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Новая игра</source>
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>Рестарт</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Таблица чемпионов</source>
        <translation>Campeões</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Можно ли выиграть?</source>
        <translation>Ainda dá para ganhar?</translation>
    </message>
    <message>
        <source>Демонстрация</source>
        <translation>Demonstração</translation>
    </message>
    <message>
        <source>Разбор партии</source>
        <translation>Analisar a partida</translation>
    </message>
    <message>
        <source>Продолжать начатую игру</source>
        <translation>Retomar a partida inacabada</translation>
    </message>
    <message>
        <source>Убирать собранные масти</source>
        <translation>Guardar naipes completos</translation>
    </message>
    <message>
        <source>Анимация</source>
        <translation>Animação</translation>
    </message>
    <message>
        <source>Карты по размеру окна</source>
        <translation>Cartas do tamanho da janela</translation>
    </message>
    <message>
        <source>Выбрать игру...</source>
        <translation>Escolher partida...</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Card saver</source>
        <translation>Cascata de cartas</translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation>Configurações...</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Выход !!!</source>
        <translation>Sair !!!</translation>
    </message>
    <message>
        <source>Решатель смотрит на все карты, и на закрытые тоже</source>
        <translation>O resolvedor olha todas as cartas, inclusive as fechadas</translation>
    </message>
    <message>
        <source>Компьютер играет сам, видя только открытые карты; любая клавиша его остановит</source>
        <translation>O computador joga sozinho, vendo só as cartas abertas; qualquer tecla o interrompe</translation>
    </message>
    <message>
        <source>Только цвет</source>
        <translation>Só cor</translation>
    </message>
    <message>
        <source>Фон    %1</source>
        <translation>Imagem    %1</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Degradê</translation>
    </message>
    <message>
        <source>Радуга</source>
        <translation>Arco-íris</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Картинка</source>
        <translation>Fundo da mesa</translation>
    </message>
    <message>
        <source>Масти новой игры</source>
        <translation>Naipes da próxima partida</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>Um naipe</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Dois naipes</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Quatro naipes</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>---Нет---</source>
        <translation>---Nenhum---</translation>
    </message>
    <message>
        <source>Фон 1</source>
        <translation>Imagem 1</translation>
    </message>
    <message>
        <source>Фон 2</source>
        <translation>Imagem 2</translation>
    </message>
    <message>
        <source>Фон 3</source>
        <translation>Imagem 3</translation>
    </message>
    <message>
        <source>Фон 4</source>
        <translation>Imagem 4</translation>
    </message>
    <message>
        <source>Фон 5</source>
        <translation>Imagem 5</translation>
    </message>
    <message>
        <source>Фон 6</source>
        <translation>Imagem 6</translation>
    </message>
    <message>
        <source>Фон 7</source>
        <translation>Imagem 7</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>Restart game</source>
        <translation>Reiniciar partida</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Salvar partida</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Carregar partida</translation>
    </message>
    <message>
        <source>Undo (U)</source>
        <translation>Desfazer (U)</translation>
    </message>
    <message>
        <source>Redo (R)</source>
        <translation>Refazer (R)</translation>
    </message>
    <message>
        <source>Подсказка (H)</source>
        <translation>Dica (H)</translation>
    </message>
    <message>
        <source>Номер игры (от %1 до %2):</source>
        <translation>Número da partida (de %1 a %2):</translation>
    </message>
    <message>
        <source>Номер игры — целое число от 1 до 999 999 999.</source>
        <translation>O número da partida é um número inteiro de 1 a 999.999.999.</translation>
    </message>
    <message>
        <source>Выбрать игру</source>
        <translation>Escolher partida</translation>
    </message>
    <message>
        <source>Ищу выигрышную раскладку...</source>
        <translation>Procurando uma distribuição que dê para ganhar...</translation>
    </message>
    <message>
        <source>Не удалось найти раскладку, которая наверняка сходится. Сдаю обычную.</source>
        <translation>Não achei uma distribuição que com certeza dê para ganhar. Vou distribuir uma comum.</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>Como no sistema</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Язык игры сменится при следующем её запуске.</source>
        <translation>O idioma do jogo muda na próxima vez que ele for aberto.</translation>
    </message>
    <message>
        <source>Справка не найдена: файла %1 нет.</source>
        <translation>A ajuda não foi encontrada: o arquivo %1 não existe.</translation>
    </message>
    <message>
        <source>Не удалось открыть справку: на этом компьютере нет программы, которая показывает страницы HTML.
Справка лежит здесь:
%1</source>
        <translation>Não foi possível abrir a ajuda: este computador não tem nenhum programa que mostre páginas HTML.
A ajuda está aqui:
%1</translation>
    </message>
    <message>
        <source>Moves:%1</source>
        <translation>Jogadas:%1</translation>
    </message>
    <message>
        <source>Undo moves:%1</source>
        <translation>Desfeitas:%1</translation>
    </message>
    <message>
        <source>Игра № %1</source>
        <translation>Partida nº %1</translation>
    </message>
    <message numerus="yes">
        <source>Игра № %1, %n масть</source>
        <comment>the deal&apos;s number and its suits</comment>
        <translation>
            <numerusform>Partida nº %1, %n naipe</numerusform>
            <numerusform>Partida nº %1, %n naipes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n масть</source>
        <comment>a loaded game&apos;s suits</comment>
        <translation>
            <numerusform>%n naipe</numerusform>
            <numerusform>%n naipes</numerusform>
        </translation>
    </message>
    <message>
        <source>Возникает вопрос: Sure ?</source>
        <translation>A pergunta que não quer calar: tem certeza ?</translation>
    </message>
    <message>
        <source>Эта победа не твоя: партию доигрывал или разбирал компьютер, и в таблицу чемпионов она не идёт</source>
        <translation>Esta vitória não é sua: o computador terminou ou analisou a partida, e ela não entra na tabela de campeões</translation>
    </message>
    <message>
        <source>В столбец %1 это не положишь</source>
        <translation>Isso não vai para a coluna %1</translation>
    </message>
    <message>
        <source>Файл настроек</source>
        <translation>Arquivo de configurações</translation>
    </message>
    <message>
        <source>Новый масштаб вступит в силу при следующем запуске игры.</source>
        <translation>A nova escala vale a partir da próxima vez que o jogo for aberto.</translation>
    </message>
    <message>
        <source>Масштаб %1 не помещается на этом экране: окно открыто в масштабе %2.</source>
        <translation>A escala %1 não cabe nesta tela: a janela foi aberta na escala %2.</translation>
    </message>
    <message>
        <source>Масштаб %1 не поместится на этом экране: при следующем запуске окно откроется в самом крупном масштабе, какой поместится.</source>
        <translation>A escala %1 não vai caber nesta tela: da próxima vez a janela vai abrir na maior escala que couber.</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>%1 — не поместится на этом экране</source>
        <translation>%1 — não cabe nesta tela</translation>
    </message>
    <message>
        <source>ru</source>
        <comment>the code of this translation&apos;s language: en, de, pl, zh_CN...</comment>
        <translation>pt_BR</translation>
    </message>
    <message>
        <source>Колода не открылась, карты пока свои. %1</source>
        <translation>O baralho não abriu; por enquanto, as cartas são as do jogo. %1</translation>
    </message>
    <message>
        <source>Колода не подошла, карты остаются прежними. %1</source>
        <translation>O baralho não serviu; as cartas continuam as mesmas. %1</translation>
    </message>
    <message>
        <source>Колода</source>
        <translation>Baralho</translation>
    </message>
    <message>
        <source>Рубашка колоды</source>
        <translation>Verso do baralho</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Место</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Обнулить</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Закрой</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Список чемпионов — одна масть</source>
        <translation>Campeões — um naipe</translation>
    </message>
    <message>
        <source>Список чемпионов — две масти</source>
        <translation>Campeões — dois naipes</translation>
    </message>
    <message>
        <source>Список чемпионов</source>
        <translation>Campeões</translation>
    </message>
    <message>
        <source>Файл таблицы чемпионов</source>
        <translation>Arquivo da tabela de campeões</translation>
    </message>
</context>
<context>
    <name>TGameLessons</name>
    <message>
        <source>Разбор партии смотрит на все карты, и на закрытые тоже. После него эта партия уже не будет считаться твоей: в таблицу чемпионов она не попадёт, а в статистике будет считаться невыигранной.

Разобрать партию?</source>
        <translation>A análise olha todas as cartas, inclusive as fechadas. Depois dela, esta partida não conta mais como sua: não entra na tabela de campeões, e as estatísticas a contam como não ganha.

Analisar a partida?</translation>
    </message>
    <message>
        <source>Стол перед ходом %1. Отмеченный ход проиграл партию: сыграй иначе</source>
        <translation>A mesa antes da jogada %1. A jogada marcada perdeu a partida: jogue de outro jeito</translation>
    </message>
    <message>
        <source>Стол перед ходом %1: отсюда партию ещё можно выиграть</source>
        <translation>A mesa antes da jogada %1: daqui a partida ainda pode ser ganha</translation>
    </message>
    <message>
        <source>Вернуться и сыграть иначе</source>
        <translation>Voltar e jogar de outro jeito</translation>
    </message>
    <message>
        <source>Показать выигрыш</source>
        <translation>Mostrar a vitória</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TGameStatistics</name>
    <message>
        <source>Файл статистики</source>
        <translation>Arquivo de estatísticas</translation>
    </message>
</context>
<context>
    <name>THint</name>
    <message>
        <source>Дай подумать...</source>
        <translation>Deixa eu pensar...</translation>
    </message>
    <message numerus="yes">
        <source>Совет: положи %3 в пустой столбец %2</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>Dica: coloque %3 na coluna vazia %2</numerusform>
            <numerusform>Dica: coloque %3 na coluna vazia %2 (%n cartas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Совет: положи %3 на %4</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>Dica: coloque %3 sobre %4</numerusform>
            <numerusform>Dica: coloque %3 sobre %4 (%n cartas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Совет: убери собранные %2 из столбца %1</source>
        <translation>Dica: tire o naipe completo de %2 da coluna %1</translation>
    </message>
    <message>
        <source>Совет: сдай новый ряд</source>
        <translation>Dica: distribua uma nova fileira</translation>
    </message>
    <message>
        <source>Полезных ходов больше не осталось</source>
        <translation>Não sobrou nenhuma jogada útil</translation>
    </message>
    <message numerus="yes">
        <source>положи %3 в пустой столбец %2</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>coloque %3 na coluna vazia %2</numerusform>
            <numerusform>coloque %3 na coluna vazia %2 (%n cartas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>положи %3 на %4</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>coloque %3 sobre %4</numerusform>
            <numerusform>coloque %3 sobre %4 (%n cartas)</numerusform>
        </translation>
    </message>
    <message>
        <source>убери собранные %2 из столбца %1</source>
        <translation>tire o naipe completo de %2 da coluna %1</translation>
    </message>
    <message>
        <source>сдай новый ряд</source>
        <translation>distribua uma nova fileira</translation>
    </message>
</context>
<context>
    <name>TKeptGameFile</name>
    <message>
        <source>Файл начатой партии</source>
        <translation>Arquivo da partida inacabada</translation>
    </message>
    <message>
        <source>Игра уже открыта в %1 окнах: партия этого окна не будет сохранена до следующего запуска.</source>
        <translation>O jogo já está aberto em %1 janelas: a partida desta janela não será guardada para a próxima vez.</translation>
    </message>
</context>
<context>
    <name>TRubDlg</name>
    <message>
        <source>Яркость:%1</source>
        <translation>Brilho:%1</translation>
    </message>
    <message>
        <source>Настроечки</source>
        <translation>Ajustezinhos</translation>
    </message>
    <message>
        <source>Рубашка</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>Мои слова </source>
        <translation>Minhas falas </translation>
    </message>
    <message>
        <source>Вопрос при рестарте</source>
        <translation>Perguntar ao reiniciar</translation>
    </message>
    <message>
        <source>Только выигрышные
раскладки</source>
        <translation>Só distribuições
vencíveis</translation>
    </message>
    <message>
        <source>Цвет стола</source>
        <translation>Cor da mesa</translation>
    </message>
    <message>
        <source>Выбор</source>
        <translation>Mudar</translation>
    </message>
    <message>
        <source>Радуга</source>
        <translation>Arco-íris</translation>
    </message>
    <message>
        <source> Градиент </source>
        <translation> Degradê </translation>
    </message>
    <message>
        <source>Верх</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>Низ</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Библиотека картинок</source>
        <translation>Biblioteca de imagens</translation>
    </message>
    <message>
        <source>Подключить</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Масти</source>
        <translation>Naipes</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>Um naipe</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Dois naipes</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Quatro naipes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Уйди</source>
        <translation>Vai embora</translation>
    </message>
    <message>
        <source>Не показывать это окно перед новой игрой</source>
        <translation>Não mostrar esta janela antes de uma nova partida</translation>
    </message>
    <message>
        <source>Pictures library (dtop*.dll)</source>
        <translation>Biblioteca de imagens (dtop*.dll)</translation>
    </message>
    <message>
        <source>Библиотека должна находиться в папке программы</source>
        <translation>A biblioteca precisa estar na pasta do programa</translation>
    </message>
    <message>
        <source>Колода</source>
        <translation>Baralho</translation>
    </message>
    <message>
        <source>Рубашка колоды</source>
        <translation>Verso do baralho</translation>
    </message>
    <message>
        <source>%1 (не найдена)</source>
        <translation>%1 (não encontrado)</translation>
    </message>
</context>
<context>
    <name>TSavedGames</name>
    <message>
        <source>Save current game</source>
        <translation>Salvar a partida atual</translation>
    </message>
    <message>
        <source>Open saved game</source>
        <translation>Abrir partida salva</translation>
    </message>
    <message>
        <source>Tarlen solitare (*.SOL)</source>
        <translation>Paciência Tarlen (*.SOL)</translation>
    </message>
    <message>
        <source>Tarlen Solitare (*.SOL)</source>
        <translation>Paciência Tarlen (*.SOL)</translation>
    </message>
    <message>
        <source>В файл партии помещается не больше %1 ходов.</source>
        <translation>Um arquivo de partida guarda no máximo %1 jogadas.</translation>
    </message>
</context>
<context>
    <name>TStatDlg</name>
    <message>
        <source>Статистика</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Сыграно игр:</source>
        <translation>Partidas jogadas:</translation>
    </message>
    <message>
        <source>Выиграно:</source>
        <translation>Partidas ganhas:</translation>
    </message>
    <message>
        <source>Процент побед:</source>
        <translation>Vitórias (%):</translation>
    </message>
    <message>
        <source>Побед подряд сейчас:</source>
        <translation>Vitórias seguidas agora:</translation>
    </message>
    <message>
        <source>Больше всего побед подряд:</source>
        <translation>Recorde de vitórias seguidas:</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>Um naipe</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Dois naipes</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Quatro naipes</translation>
    </message>
</context>
<context>
    <name>TWinCheck</name>
    <message>
        <source>Считаю ходы...</source>
        <translation>Contando as jogadas...</translation>
    </message>
    <message>
        <source>Эту партию ещё можно выиграть</source>
        <translation>Esta partida ainda pode ser ganha</translation>
    </message>
    <message>
        <source>Эту партию уже не выиграть</source>
        <translation>Esta partida já não pode ser ganha</translation>
    </message>
    <message>
        <source>Не знаю: поиск не успел</source>
        <translation>Não sei dizer: a busca não teve tempo</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>стол</source>
        <translation>mesa</translation>
    </message>
</context>
</TS>
