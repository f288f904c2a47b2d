<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CardNames</name>
    <message>
        <source>пик</source>
        <translation>picche</translation>
    </message>
    <message>
        <source>треф</source>
        <translation>fiori</translation>
    </message>
    <message>
        <source>бубен</source>
        <translation>quadri</translation>
    </message>
    <message>
        <source>червей</source>
        <translation>cuori</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a card&apos;s rank, then its suit: дама пик</comment>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>двойка</source>
        <translation>due</translation>
    </message>
    <message>
        <source>тройка</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>четвёрка</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>пятёрка</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>шестёрка</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>семёрка</source>
        <translation>sette</translation>
    </message>
    <message>
        <source>восьмёрка</source>
        <translation>otto</translation>
    </message>
    <message>
        <source>девятка</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>десятка</source>
        <translation>dieci</translation>
    </message>
    <message>
        <source>валет</source>
        <translation>fante</translation>
    </message>
    <message>
        <source>дама</source>
        <translation>donna</translation>
    </message>
    <message>
        <source>король</source>
        <translation>re</translation>
    </message>
    <message>
        <source>туз</source>
        <translation>asso</translation>
    </message>
    <message>
        <source>закрытая карта</source>
        <translation>carta coperta</translation>
    </message>
    <message>
        <source>двойку</source>
        <translation>il due</translation>
    </message>
    <message>
        <source>тройку</source>
        <translation>il tre</translation>
    </message>
    <message>
        <source>четвёрку</source>
        <translation>il quattro</translation>
    </message>
    <message>
        <source>пятёрку</source>
        <translation>il cinque</translation>
    </message>
    <message>
        <source>шестёрку</source>
        <translation>il sei</translation>
    </message>
    <message>
        <source>семёрку</source>
        <translation>il sette</translation>
    </message>
    <message>
        <source>восьмёрку</source>
        <translation>l&apos;otto</translation>
    </message>
    <message>
        <source>девятку</source>
        <translation>il nove</translation>
    </message>
    <message>
        <source>десятку</source>
        <translation>il dieci</translation>
    </message>
    <message>
        <source>валета</source>
        <translation>il fante</translation>
    </message>
    <message>
        <source>даму</source>
        <translation>la donna</translation>
    </message>
    <message>
        <source>короля</source>
        <translation>il re</translation>
    </message>
    <message>
        <source>туза</source>
        <translation>l&apos;asso</translation>
    </message>
    <message>
        <source>пики</source>
        <translation>picche</translation>
    </message>
    <message>
        <source>трефы</source>
        <translation>fiori</translation>
    </message>
    <message>
        <source>бубны</source>
        <translation>quadri</translation>
    </message>
    <message>
        <source>черви</source>
        <translation>cuori</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>tarlen.html</source>
        <comment>the help page&apos;s file name</comment>
        <translation>tarlen_it.html</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>Колода игры</source>
        <translation>Mazzo del gioco</translation>
    </message>
    <message>
        <source>Колоды %1 нет.</source>
        <translation>Il mazzo %1 non c&apos;è.</translation>
    </message>
    <message>
        <source>В колоде %1 нет описания index.desktop с файлом SVG.</source>
        <translation>Il mazzo %1 non ha un index.desktop che indichi un file SVG.</translation>
    </message>
    <message>
        <source>Колода %1 не читается (файл больше %2 МБ или недоступен).</source>
        <translation>Il mazzo %1 non si può leggere (il file supera %2 MB o non è accessibile).</translation>
    </message>
    <message>
        <source>Файл колоды %1 — не SVG или повреждён.</source>
        <translation>Il file del mazzo %1 non è SVG o è danneggiato.</translation>
    </message>
    <message>
        <source>Колода %1 открывается слишком долго.</source>
        <translation>Il mazzo %1 impiega troppo tempo ad aprirsi.</translation>
    </message>
    <message>
        <source>В колоде %1 нет карты «%2».</source>
        <translation>Nel mazzo %1 manca la carta «%2».</translation>
    </message>
    <message>
        <source>Модуль колод %1 не загружается: %2</source>
        <translation>Impossibile caricare il modulo dei mazzi %1: %2</translation>
    </message>
    <message>
        <source>Модуль колод не найден (искали: %1).</source>
        <translation>Modulo dei mazzi non trovato (cercato in: %1).</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Файл обрывается посреди записи.</source>
        <translation>Il file si interrompe a metà di un record.</translation>
    </message>
    <message>
        <source>Файл испорчен: строки, которых игра не могла записать, не показаны.</source>
        <translation>Il file è danneggiato: le righe che il gioco non può aver scritto non vengono mostrate.</translation>
    </message>
    <message>
        <source>Таблицу чемпионов сейчас пишет другая копия игры.</source>
        <translation>Un&apos;altra copia del gioco sta scrivendo in questo momento la tabella dei campioni.</translation>
    </message>
    <message>
        <source>%1 не был файлом блокировки.
Он сохранён как
%2</source>
        <translation>%1 non era un file di blocco.
È stato conservato come
%2</translation>
    </message>
    <message>
        <source>%1 не файл блокировки, и убрать его нельзя; игра его не трогает.</source>
        <translation>%1 non è un file di blocco e non si può spostare; il gioco non lo tocca.</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 non trovato</translation>
    </message>
    <message>
        <source>file %1
incorrect library format</source>
        <translation>file %1
formato della libreria non valido</translation>
    </message>
    <message>
        <source>Статистику сейчас пишет другая копия игры.</source>
        <translation>Un&apos;altra copia del gioco sta scrivendo in questo momento le statistiche.</translation>
    </message>
    <message>
        <source>Это не обычный файл.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>Файл больше любого, что пишет игра.</source>
        <translation>Il file è più grande di qualunque file scritto dal gioco.</translation>
    </message>
    <message>
        <source>Error Writing File
%1
%2</source>
        <translation>Errore di scrittura del file
%1
%2</translation>
    </message>
    <message>
        <source>%1: на его месте была ссылка не на файл игры.
Она сохранена как
%2</source>
        <translation>%1: al suo posto c&apos;era un collegamento che non porta a nessun file del gioco.
Il collegamento è stato conservato come
%2</translation>
    </message>
    <message>
        <source>%1 не читается: %2
Старый файл сохранён как
%3</source>
        <translation>%1 non si può leggere: %2
Il vecchio file è stato conservato come
%3</translation>
    </message>
    <message>
        <source>%1: на его месте был не обычный файл.
Он сохранён как
%2</source>
        <translation>%1: al suo posto c&apos;era qualcosa che non era un file normale.
È stato conservato come
%2</translation>
    </message>
    <message>
        <source>%1 испорчен.
Старый файл сохранён как
%2</source>
        <translation>%1 è danneggiato.
Il vecchio file è stato conservato come
%2</translation>
    </message>
    <message>
        <source>Домашняя папка не найдена: настройки, результаты и начатая партия сохранятся только до выхода из игры.</source>
        <translation>Cartella home non trovata: impostazioni, risultati e partita in corso verranno conservati solo fino all&apos;uscita dal gioco.</translation>
    </message>
</context>
<context>
    <name>SolveTool</name>
    <message>
        <source>Incorrect format or error read file</source>
        <translation>formato non valido o errore di lettura del file</translation>
    </message>
    <message>
        <source>give one game, deal or range only</source>
        <translation>indica una cosa sola: una partita salvata, un numero di partita o un intervallo</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>bad deal number: %1</source>
        <translation>numero di partita non valido: %1</translation>
    </message>
    <message>
        <source>bad range: %1 (FIRST-LAST, 1 to 999999999)</source>
        <translation>intervallo non valido: %1 (PRIMO-ULTIMO, da 1 a 999999999)</translation>
    </message>
    <message>
        <source>bad number of seconds: %1</source>
        <translation>numero di secondi non valido: %1</translation>
    </message>
    <message>
        <source>bad number of nodes: %1</source>
        <translation>numero di posizioni non valido: %1</translation>
    </message>
    <message>
        <source>bad number of jobs: %1</source>
        <translation>numero di thread non valido: %1</translation>
    </message>
    <message>
        <source>bad number of suits: %1 (1, 2 or 4)</source>
        <translation>numero di semi non valido: %1 (1, 2 o 4)</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>opzione sconosciuta: %1</translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation>niente da fare: indica una partita salvata, un numero di partita o un intervallo</translation>
    </message>
    <message>
        <source>--out goes with one game or deal</source>
        <translation>--out va solo con una partita salvata o un numero di partita</translation>
    </message>
    <message>
        <source>--hint goes with one game or deal</source>
        <translation>--hint va solo con una partita salvata o un numero di partita</translation>
    </message>
    <message>
        <source>--hint takes no --seconds or --nodes</source>
        <translation>--hint non accetta --seconds né --nodes</translation>
    </message>
    <message>
        <source>--out-dir goes with --play</source>
        <translation>--out-dir va solo con --play</translation>
    </message>
    <message>
        <source>--jobs goes with --judge or --play</source>
        <translation>--jobs va solo con --judge o --play</translation>
    </message>
    <message>
        <source>--suits goes with a deal or a range; a saved game knows its own</source>
        <translation>--suits va con un numero di partita o un intervallo; una partita salvata conosce già i suoi semi</translation>
    </message>
    <message>
        <source>--nodes goes with a game, a deal or --judge</source>
        <translation>--nodes va con una partita salvata, un numero di partita o --judge</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>the game refused the solver&apos;s line; counted as unknown</source>
        <translation>il gioco non ha accettato le mosse del risolutore; il risultato conta come sconosciuto</translation>
    </message>
    <message>
        <source>no winning line, %1 not written</source>
        <translation>nessuna vittoria trovata, %1 non scritto</translation>
    </message>
    <message>
        <source>the game is won; no hint</source>
        <translation>la partita è già vinta; nessun suggerimento</translation>
    </message>
    <message>
        <source>no move to make, %1 not written</source>
        <translation>nessuna mossa da fare, %1 non scritto</translation>
    </message>
    <message>
        <source>the game refused the hint&apos;s move, %1 not written</source>
        <translation>il gioco non ha accettato la mossa del suggerimento, %1 non scritto</translation>
    </message>
    <message>
        <source>the game refused the solver&apos;s line</source>
        <translation>il gioco non ha accettato le mosse del risolutore</translation>
    </message>
    <message>
        <source>--analyse goes with one saved game, without --hint</source>
        <translation>--analyse va solo con una partita salvata, senza --hint</translation>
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
        <translation>uso: tarlen-solve GIOCO.SOL [--out VINTO.SOL] [--seconds S] [--nodes K]
     tarlen-solve --deal N [--out VINTO.SOL] [--seconds S] [--nodes K]
     tarlen-solve GIOCO.SOL --hint [--out SEGUENTE.SOL]
     tarlen-solve --deal N --hint [--out SEGUENTE.SOL]
     tarlen-solve GIOCO.SOL --analyse [--out VIA.SOL] [--seconds S] [--nodes K]
     tarlen-solve --judge PRIMO-ULTIMO [--seconds S] [--nodes K] [--jobs J]
     tarlen-solve --play PRIMO-ULTIMO [--out-dir D] [--jobs J] [--strength]
     tarlen-solve --help | --version
--deal, --judge e --play accettano --suits 1, 2 o 4 (predefinito: 4); una
partita salvata conosce già i suoi semi. I numeri di partita vanno da 1 a
999999999. La ricerca si ferma dopo S secondi (predefinito: 10); --nodes
senza --seconds la limita solo con il numero di posizioni, così la risposta
è la stessa su qualsiasi macchina, e insieme a --seconds con il limite che
arriva prima. --hint stampa il suggerimento che darebbe il gioco e, con
--out, salva la partita con quella mossa fatta. --jobs divide un intervallo
fra J thread (predefinito: uno per core); ciò che viene stampato e scritto
è lo stesso con qualsiasi numero di thread.
--strength fa guardare più avanti --play e --hint, con un tempo più volte
maggiore.
--analyse cerca nella cronologia della partita la mossa che l&apos;ha persa, entro
K posizioni (predefinito: quante ne usa la finestra del gioco); --out salva
la partita fino all&apos;ultimo tavolo da cui si poteva ancora vincere, seguita
da una vittoria da lì.
</translation>
    </message>
    <message>
        <source>--strength goes with --play or --hint</source>
        <translation>--strength va solo con --play o --hint</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message numerus="yes">
        <source>Это можно покласть в %n стопоку</source>
        <translation>
            <numerusform>Questa ci sta in %n mucchietto</numerusform>
            <numerusform>Questa ci sta in %n mucchietti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n место ждет это</source>
        <translation>
            <numerusform>C&apos;è %n posto che aspetta questa</numerusform>
            <numerusform>Ci sono %n posti che aspettano questa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Можно положить. (%n место)</source>
        <translation>
            <numerusform>Si può mettere. (%n posto)</numerusform>
            <numerusform>Si può mettere. (%n posti)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Имеется %n место для этой пачки</source>
        <translation>
            <numerusform>C&apos;è %n posto per questo mazzetto</numerusform>
            <numerusform>Ci sono %n posti per questo mazzetto</numerusform>
        </translation>
    </message>
    <message>
        <source>Число возможных кандидатов :%1</source>
        <translation>Numero di candidati possibili: %1</translation>
    </message>
    <message>
        <source>Никуда не поставишь</source>
        <translation>Non la metti da nessuna parte</translation>
    </message>
    <message>
        <source>Это не перетаскивается</source>
        <translation>Questa non si lascia trascinare</translation>
    </message>
    <message>
        <source>Просто так посмотри</source>
        <translation>Solo per guardare, eh?</translation>
    </message>
    <message>
        <source>Это невозможно никуда покласть</source>
        <translation>Per questa non c&apos;è posto al mondo</translation>
    </message>
    <message>
        <source>Отпусти ее пожалуйста</source>
        <translation>Lasciala andare, per favore</translation>
    </message>
    <message>
        <source>Раздача успешно завершена</source>
        <translation>Distribuzione completata con successo</translation>
    </message>
    <message>
        <source>Состояние:- начало игры</source>
        <translation>Stato:- inizio partita</translation>
    </message>
    <message>
        <source>С этого и начнем</source>
        <translation>Cominciamo da qui</translation>
    </message>
    <message>
        <source>Вот такой расклад у нас нынче</source>
        <translation>Questo passa il convento, oggi</translation>
    </message>
    <message>
        <source>Роздано. Можно начинать</source>
        <translation>Carte date. Si comincia</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>колода пуста</source>
        <translation>mazzo vuoto</translation>
    </message>
    <message numerus="yes">
        <source>колода: %n раздача</source>
        <comment>rows left to deal</comment>
        <translation>
            <numerusform>mazzo: %n distribuzione</numerusform>
            <numerusform>mazzo: %n distribuzioni</numerusform>
        </translation>
    </message>
    <message>
        <source>пустой столбец %1</source>
        <translation>colonna %1 vuota</translation>
    </message>
    <message>
        <source>столбец %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>место для масти %1</source>
        <translation>base %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>nessuna carta</translation>
    </message>
    <message numerus="yes">
        <source>%n карта</source>
        <comment>cards in the stock</comment>
        <translation>
            <numerusform>%n carta</numerusform>
            <numerusform>%n carte</numerusform>
        </translation>
    </message>
    <message>
        <source>собраны %1</source>
        <comment>a complete suit: собраны черви</comment>
        <translation>seme completo di %1</translation>
    </message>
    <message>
        <source>открыта: %1</source>
        <translation>scoperta: %1</translation>
    </message>
    <message>
        <source>открыты: %1</source>
        <translation>scoperte: %1</translation>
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
            <numerusform>%n coperta</numerusform>
            <numerusform>%n coperte</numerusform>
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
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Игрушка &quot;Tarlen&quot;.   v%1</source>
        <translation>Il giochino &quot;Tarlen&quot;.   v%1</translation>
    </message>
    <message>
        <source>© Tarlen, свободная программа</source>
        <translation>© Tarlen, software libero</translation>
    </message>
    <message>
        <source>Автор: команда Tarlen</source>
        <translation>Autori: la squadra di Tarlen</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Почта</source>
        <translation>Posta</translation>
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
        <translation>Analizzo la partita...</translation>
    </message>
    <message>
        <source>Эту партию ещё можно выиграть: ни один ход её не проиграл.</source>
        <translation>Questa partita si può ancora vincere: nessuna mossa l&apos;ha persa.</translation>
    </message>
    <message>
        <source>Эту раздачу нельзя было выиграть никак: выигрыша не было уже с первого хода.</source>
        <translation>Questa partita non si poteva vincere in nessun modo: già dalla prima mossa non c&apos;era vittoria possibile.</translation>
    </message>
    <message>
        <source>Партию можно было выиграть до хода %1: %2. После этого хода выигрыша уже не было.</source>
        <extracomment>%1: the move&apos;s number, %2: the move in the hint&apos;s words</extracomment>
        <translation>La partita si poteva vincere fino alla mossa %1: %2. Dopo quella mossa non c&apos;era più vittoria possibile.</translation>
    </message>
    <message>
        <source>Разбор не успел найти ход, который проиграл партию. Доказано, что до хода %1 (%2) её ещё можно было выиграть.</source>
        <extracomment>%1: the move&apos;s number, %2: the move in the hint&apos;s words</extracomment>
        <translation>L&apos;analisi non ha fatto in tempo a trovare la mossa che ha perso la partita. È dimostrato che fino alla mossa %1 (%2) si poteva ancora vincere.</translation>
    </message>
    <message>
        <source>Разбор не успел: выигрыша не нашлось, но и проигрыш с первого хода не доказан.</source>
        <translation>L&apos;analisi non ha fatto in tempo: non ha trovato una vittoria, ma non ha nemmeno dimostrato che la partita fosse persa dalla prima mossa.</translation>
    </message>
    <message>
        <source>Как стоит сейчас, партия проиграна.</source>
        <translation>Così com&apos;è adesso, la partita è persa.</translation>
    </message>
    <message>
        <source>После хода %1 выигрыша уже нет.</source>
        <translation>Dopo la mossa %1 non c&apos;è più vittoria possibile.</translation>
    </message>
</context>
<context>
    <name>TDemonstration</name>
    <message>
        <source>Полезных ходов больше не осталось: демонстрация окончена</source>
        <translation>Non restano mosse utili: la dimostrazione è finita</translation>
    </message>
    <message>
        <source>Демонстрация: играет компьютер</source>
        <translation>Dimostrazione: gioca il computer</translation>
    </message>
    <message>
        <source>Демонстрация окончена</source>
        <translation>La dimostrazione è finita</translation>
    </message>
    <message>
        <source>Демонстрация остановилась: ход не удался</source>
        <translation>La dimostrazione si è fermata: una mossa non è riuscita</translation>
    </message>
    <message>
        <source>Демонстрация: %1</source>
        <extracomment>%1: the move, in the hint&apos;s words (&quot;положи восьмёрку треф на девятку червей&quot;)</extracomment>
        <translation>Dimostrazione: %1</translation>
    </message>
    <message>
        <source>Демонстрация выиграла партию</source>
        <translation>La dimostrazione ha vinto la partita</translation>
    </message>
    <message>
        <source>Демонстрация остановлена</source>
        <translation>Dimostrazione interrotta</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Новая игра</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Рестарт</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Таблица чемпионов</source>
        <translation>Tabella dei campioni</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Можно ли выиграть?</source>
        <translation>Si può vincere?</translation>
    </message>
    <message>
        <source>Демонстрация</source>
        <translation>Dimostrazione</translation>
    </message>
    <message>
        <source>Разбор партии</source>
        <translation>Analisi della partita</translation>
    </message>
    <message>
        <source>Продолжать начатую игру</source>
        <translation>Riprendere la partita in corso</translation>
    </message>
    <message>
        <source>Убирать собранные масти</source>
        <translation>Togliere i semi completi</translation>
    </message>
    <message>
        <source>Анимация</source>
        <translation>Animazione</translation>
    </message>
    <message>
        <source>Карты по размеру окна</source>
        <translation>Carte adattate alla finestra</translation>
    </message>
    <message>
        <source>Выбрать игру...</source>
        <translation>Scegli partita...</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Card saver</source>
        <translation>Salvaschermo</translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Выход !!!</source>
        <translation>Esci!!!</translation>
    </message>
    <message>
        <source>Решатель смотрит на все карты, и на закрытые тоже</source>
        <translation>Il risolutore guarda tutte le carte, anche quelle coperte</translation>
    </message>
    <message>
        <source>Компьютер играет сам, видя только открытые карты; любая клавиша его остановит</source>
        <translation>Il computer gioca da solo, vedendo solo le carte scoperte; un tasto qualsiasi lo ferma</translation>
    </message>
    <message>
        <source>Только цвет</source>
        <translation>Solo colore</translation>
    </message>
    <message>
        <source>Фон    %1</source>
        <translation>Sfondo %1</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Sfumatura</translation>
    </message>
    <message>
        <source>Радуга</source>
        <translation>Arcobaleno</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Картинка</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Масти новой игры</source>
        <translation>Semi della prossima partita</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>Un seme</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Due semi</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Quattro semi</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>---Нет---</source>
        <translation>---Nessuno---</translation>
    </message>
    <message>
        <source>Фон 1</source>
        <translation>Sfondo 1</translation>
    </message>
    <message>
        <source>Фон 2</source>
        <translation>Sfondo 2</translation>
    </message>
    <message>
        <source>Фон 3</source>
        <translation>Sfondo 3</translation>
    </message>
    <message>
        <source>Фон 4</source>
        <translation>Sfondo 4</translation>
    </message>
    <message>
        <source>Фон 5</source>
        <translation>Sfondo 5</translation>
    </message>
    <message>
        <source>Фон 6</source>
        <translation>Sfondo 6</translation>
    </message>
    <message>
        <source>Фон 7</source>
        <translation>Sfondo 7</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Restart game</source>
        <translation>Ricomincia la partita</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Salva la partita</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Carica una partita</translation>
    </message>
    <message>
        <source>Undo (U)</source>
        <translation>Annulla (U)</translation>
    </message>
    <message>
        <source>Redo (R)</source>
        <translation>Ripeti (R)</translation>
    </message>
    <message>
        <source>Подсказка (H)</source>
        <translation>Suggerimento (H)</translation>
    </message>
    <message>
        <source>Номер игры (от %1 до %2):</source>
        <translation>Numero della partita (da %1 a %2):</translation>
    </message>
    <message>
        <source>Номер игры — целое число от 1 до 999 999 999.</source>
        <translation>Il numero della partita è un numero intero da 1 a 999.999.999.</translation>
    </message>
    <message>
        <source>Выбрать игру</source>
        <translation>Scegli partita</translation>
    </message>
    <message>
        <source>Ищу выигрышную раскладку...</source>
        <translation>Cerco una partita risolvibile...</translation>
    </message>
    <message>
        <source>Не удалось найти раскладку, которая наверняка сходится. Сдаю обычную.</source>
        <translation>Non ho trovato una partita sicuramente risolvibile. Ne distribuisco una normale.</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>Lingua del sistema</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Язык игры сменится при следующем её запуске.</source>
        <translation>La lingua del gioco cambierà al prossimo avvio.</translation>
    </message>
    <message>
        <source>Справка не найдена: файла %1 нет.</source>
        <translation>Guida non trovata: il file %1 non esiste.</translation>
    </message>
    <message>
        <source>Не удалось открыть справку: на этом компьютере нет программы, которая показывает страницы HTML.
Справка лежит здесь:
%1</source>
        <translation>Impossibile aprire la guida: su questo computer non c&apos;è nessun programma che mostri pagine HTML.
La guida si trova qui:
%1</translation>
    </message>
    <message>
        <source>Moves:%1</source>
        <translation>Mosse:%1</translation>
    </message>
    <message>
        <source>Undo moves:%1</source>
        <translation>Annullate:%1</translation>
    </message>
    <message>
        <source>Игра № %1</source>
        <translation>Partita n. %1</translation>
    </message>
    <message numerus="yes">
        <source>Игра № %1, %n масть</source>
        <comment>the deal&apos;s number and its suits</comment>
        <translation>
            <numerusform>Partita n. %1, %n seme</numerusform>
            <numerusform>Partita n. %1, %n semi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n масть</source>
        <comment>a loaded game&apos;s suits</comment>
        <translation>
            <numerusform>%n seme</numerusform>
            <numerusform>%n semi</numerusform>
        </translation>
    </message>
    <message>
        <source>Возникает вопрос: Sure ?</source>
        <translation>Sorge una domanda: Sure ?</translation>
    </message>
    <message>
        <source>Эта победа не твоя: партию доигрывал или разбирал компьютер, и в таблицу чемпионов она не идёт</source>
        <translation>Questa vittoria non è tua: la partita l&apos;ha finita o analizzata il computer, quindi non entra nella tabella dei campioni</translation>
    </message>
    <message>
        <source>В столбец %1 это не положишь</source>
        <translation>Questo non va nella colonna %1</translation>
    </message>
    <message>
        <source>Файл настроек</source>
        <translation>Il file delle impostazioni</translation>
    </message>
    <message>
        <source>Новый масштаб вступит в силу при следующем запуске игры.</source>
        <translation>Il nuovo zoom avrà effetto al prossimo avvio del gioco.</translation>
    </message>
    <message>
        <source>Масштаб %1 не помещается на этом экране: окно открыто в масштабе %2.</source>
        <translation>Lo zoom %1 non entra in questo schermo: la finestra è aperta con zoom %2.</translation>
    </message>
    <message>
        <source>Масштаб %1 не поместится на этом экране: при следующем запуске окно откроется в самом крупном масштабе, какой поместится.</source>
        <translation>Lo zoom %1 non entrerà in questo schermo: al prossimo avvio la finestra si aprirà con lo zoom più grande che ci sta.</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>%1 — не поместится на этом экране</source>
        <translation>%1 — non entra in questo schermo</translation>
    </message>
    <message>
        <source>ru</source>
        <comment>the code of this translation&apos;s language: en, de, pl, zh_CN...</comment>
        <translation>it</translation>
    </message>
    <message>
        <source>Колода не открылась, карты пока свои. %1</source>
        <translation>Il mazzo non si è aperto; per ora le carte sono quelle del gioco. %1</translation>
    </message>
    <message>
        <source>Колода не подошла, карты остаются прежними. %1</source>
        <translation>Questo mazzo non va bene; le carte restano quelle di prima. %1</translation>
    </message>
    <message>
        <source>Колода</source>
        <translation>Mazzo</translation>
    </message>
    <message>
        <source>Рубашка колоды</source>
        <translation>Dorso del mazzo</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Место</source>
        <translation>Posto</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Обнулить</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Закрой</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Список чемпионов — одна масть</source>
        <translation>Campioni — un seme</translation>
    </message>
    <message>
        <source>Список чемпионов — две масти</source>
        <translation>Campioni — due semi</translation>
    </message>
    <message>
        <source>Список чемпионов</source>
        <translation>Campioni</translation>
    </message>
    <message>
        <source>Файл таблицы чемпионов</source>
        <translation>Il file della tabella dei campioni</translation>
    </message>
</context>
<context>
    <name>TGameLessons</name>
    <message>
        <source>Разбор партии смотрит на все карты, и на закрытые тоже. После него эта партия уже не будет считаться твоей: в таблицу чемпионов она не попадёт, а в статистике будет считаться невыигранной.

Разобрать партию?</source>
        <translation>L&apos;analisi della partita guarda tutte le carte, anche quelle coperte. Dopo, questa partita non conterà più come tua: non entrerà nella tabella dei campioni e nelle statistiche conterà come non vinta.

Analizzare la partita?</translation>
    </message>
    <message>
        <source>Стол перед ходом %1. Отмеченный ход проиграл партию: сыграй иначе</source>
        <translation>Il tavolo prima della mossa %1. La mossa segnata ha perso la partita: gioca diversamente</translation>
    </message>
    <message>
        <source>Стол перед ходом %1: отсюда партию ещё можно выиграть</source>
        <translation>Il tavolo prima della mossa %1: da qui la partita si può ancora vincere</translation>
    </message>
    <message>
        <source>Вернуться и сыграть иначе</source>
        <translation>Torna indietro e gioca diversamente</translation>
    </message>
    <message>
        <source>Показать выигрыш</source>
        <translation>Mostra come vincere</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TGameStatistics</name>
    <message>
        <source>Файл статистики</source>
        <translation>Il file delle statistiche</translation>
    </message>
</context>
<context>
    <name>THint</name>
    <message>
        <source>Дай подумать...</source>
        <translation>Fammi pensare...</translation>
    </message>
    <message numerus="yes">
        <source>Совет: положи %3 в пустой столбец %2</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>Suggerimento: metti %3 nella colonna vuota %2</numerusform>
            <numerusform>Suggerimento: metti %3 nella colonna vuota %2 (%n carte)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Совет: положи %3 на %4</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>Suggerimento: metti %3 sopra %4</numerusform>
            <numerusform>Suggerimento: metti %3 sopra %4 (%n carte)</numerusform>
        </translation>
    </message>
    <message>
        <source>Совет: убери собранные %2 из столбца %1</source>
        <translation>Suggerimento: togli il seme completo di %2 dalla colonna %1</translation>
    </message>
    <message>
        <source>Совет: сдай новый ряд</source>
        <translation>Suggerimento: distribuisci una nuova fila</translation>
    </message>
    <message>
        <source>Полезных ходов больше не осталось</source>
        <translation>Non restano mosse utili</translation>
    </message>
    <message numerus="yes">
        <source>положи %3 в пустой столбец %2</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>metti %3 nella colonna vuota %2</numerusform>
            <numerusform>metti %3 nella colonna vuota %2 (%n carte)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>положи %3 на %4</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>metti %3 sopra %4</numerusform>
            <numerusform>metti %3 sopra %4 (%n carte)</numerusform>
        </translation>
    </message>
    <message>
        <source>убери собранные %2 из столбца %1</source>
        <translation>togli il seme completo di %2 dalla colonna %1</translation>
    </message>
    <message>
        <source>сдай новый ряд</source>
        <translation>distribuisci una nuova fila</translation>
    </message>
</context>
<context>
    <name>TKeptGameFile</name>
    <message>
        <source>Файл начатой партии</source>
        <translation>Il file della partita in corso</translation>
    </message>
    <message>
        <source>Игра уже открыта в %1 окнах: партия этого окна не будет сохранена до следующего запуска.</source>
        <translation>Il gioco è già aperto in %1 finestre: la partita di questa finestra non verrà conservata per il prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>TRubDlg</name>
    <message>
        <source>Яркость:%1</source>
        <translation>Luminosità:%1</translation>
    </message>
    <message>
        <source>Настроечки</source>
        <translation>Ritocchini</translation>
    </message>
    <message>
        <source>Рубашка</source>
        <translation>Dorso</translation>
    </message>
    <message>
        <source>Мои слова </source>
        <translation>Parole mie </translation>
    </message>
    <message>
        <source>Вопрос при рестарте</source>
        <translation>Chiedi conferma</translation>
    </message>
    <message>
        <source>Только выигрышные
раскладки</source>
        <translation>Solo partite
risolvibili</translation>
    </message>
    <message>
        <source>Цвет стола</source>
        <translation>Tavolo</translation>
    </message>
    <message>
        <source>Выбор</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Радуга</source>
        <translation>Arcobaleno</translation>
    </message>
    <message>
        <source> Градиент </source>
        <translation> Sfumatura </translation>
    </message>
    <message>
        <source>Верх</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Низ</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Библиотека картинок</source>
        <translation>Libreria di immagini</translation>
    </message>
    <message>
        <source>Подключить</source>
        <translation>Collega</translation>
    </message>
    <message>
        <source>Масти</source>
        <translation>Semi</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>Un seme</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Due semi</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Quattro semi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Уйди</source>
        <translation>Vattene</translation>
    </message>
    <message>
        <source>Не показывать это окно перед новой игрой</source>
        <translation>Non mostrare questa finestra prima di una nuova partita</translation>
    </message>
    <message>
        <source>Pictures library (dtop*.dll)</source>
        <translation>Libreria di immagini (dtop*.dll)</translation>
    </message>
    <message>
        <source>Библиотека должна находиться в папке программы</source>
        <translation>La libreria deve trovarsi nella cartella del programma</translation>
    </message>
    <message>
        <source>Колода</source>
        <translation>Mazzo</translation>
    </message>
    <message>
        <source>Рубашка колоды</source>
        <translation>Dorso del mazzo</translation>
    </message>
    <message>
        <source>%1 (не найдена)</source>
        <translation>%1 (non trovato)</translation>
    </message>
</context>
<context>
    <name>TSavedGames</name>
    <message>
        <source>Save current game</source>
        <translation>Salva la partita in corso</translation>
    </message>
    <message>
        <source>Open saved game</source>
        <translation>Apri una partita salvata</translation>
    </message>
    <message>
        <source>Tarlen solitare (*.SOL)</source>
        <translation>Solitario Tarlen (*.SOL)</translation>
    </message>
    <message>
        <source>Tarlen Solitare (*.SOL)</source>
        <translation>Solitario Tarlen (*.SOL)</translation>
    </message>
    <message>
        <source>В файл партии помещается не больше %1 ходов.</source>
        <translation>Un file di partita contiene al massimo %1 mosse.</translation>
    </message>
</context>
<context>
    <name>TStatDlg</name>
    <message>
        <source>Статистика</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Сыграно игр:</source>
        <translation>Partite giocate:</translation>
    </message>
    <message>
        <source>Выиграно:</source>
        <translation>Vinte:</translation>
    </message>
    <message>
        <source>Процент побед:</source>
        <translation>Percentuale di vittorie:</translation>
    </message>
    <message>
        <source>Побед подряд сейчас:</source>
        <translation>Vittorie di fila ora:</translation>
    </message>
    <message>
        <source>Больше всего побед подряд:</source>
        <translation>Record di vittorie di fila:</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>Un seme</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Due semi</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Quattro semi</translation>
    </message>
</context>
<context>
    <name>TWinCheck</name>
    <message>
        <source>Считаю ходы...</source>
        <translation>Conto le mosse...</translation>
    </message>
    <message>
        <source>Эту партию ещё можно выиграть</source>
        <translation>Questa partita si può ancora vincere</translation>
    </message>
    <message>
        <source>Эту партию уже не выиграть</source>
        <translation>Questa partita non si può più vincere</translation>
    </message>
    <message>
        <source>Не знаю: поиск не успел</source>
        <translation>Non lo so: la ricerca non ha fatto in tempo</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>стол</source>
        <translation>tavolo</translation>
    </message>
</context>
</TS>
