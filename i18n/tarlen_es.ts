<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CardNames</name>
    <message>
        <source>пик</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>треф</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>бубен</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>червей</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a card&apos;s rank, then its suit: дама пик</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>двойка</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>тройка</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>четвёрка</source>
        <translation>cuatro</translation>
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
        <translation>siete</translation>
    </message>
    <message>
        <source>восьмёрка</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>девятка</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>десятка</source>
        <translation>diez</translation>
    </message>
    <message>
        <source>валет</source>
        <translation>jota</translation>
    </message>
    <message>
        <source>дама</source>
        <translation>reina</translation>
    </message>
    <message>
        <source>король</source>
        <translation>rey</translation>
    </message>
    <message>
        <source>туз</source>
        <translation>as</translation>
    </message>
    <message>
        <source>закрытая карта</source>
        <translation>carta boca abajo</translation>
    </message>
    <message>
        <source>двойку</source>
        <translation>el dos</translation>
    </message>
    <message>
        <source>тройку</source>
        <translation>el tres</translation>
    </message>
    <message>
        <source>четвёрку</source>
        <translation>el cuatro</translation>
    </message>
    <message>
        <source>пятёрку</source>
        <translation>el cinco</translation>
    </message>
    <message>
        <source>шестёрку</source>
        <translation>el seis</translation>
    </message>
    <message>
        <source>семёрку</source>
        <translation>el siete</translation>
    </message>
    <message>
        <source>восьмёрку</source>
        <translation>el ocho</translation>
    </message>
    <message>
        <source>девятку</source>
        <translation>el nueve</translation>
    </message>
    <message>
        <source>десятку</source>
        <translation>el diez</translation>
    </message>
    <message>
        <source>валета</source>
        <translation>la jota</translation>
    </message>
    <message>
        <source>даму</source>
        <translation>la reina</translation>
    </message>
    <message>
        <source>короля</source>
        <translation>el rey</translation>
    </message>
    <message>
        <source>туза</source>
        <translation>el as</translation>
    </message>
    <message>
        <source>пики</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>трефы</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>бубны</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>черви</source>
        <translation>corazones</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>tarlen.html</source>
        <comment>the help page&apos;s file name</comment>
        <translation>tarlen_es.html</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>Колода игры</source>
        <translation>Baraja del juego</translation>
    </message>
    <message>
        <source>Колоды %1 нет.</source>
        <translation>No se encuentra la baraja %1.</translation>
    </message>
    <message>
        <source>В колоде %1 нет описания index.desktop с файлом SVG.</source>
        <translation>La baraja %1 no tiene un index.desktop que indique un archivo SVG.</translation>
    </message>
    <message>
        <source>Колода %1 не читается (файл больше %2 МБ или недоступен).</source>
        <translation>La baraja %1 no se puede leer (el archivo pasa de %2 MB o no es accesible).</translation>
    </message>
    <message>
        <source>Файл колоды %1 — не SVG или повреждён.</source>
        <translation>El archivo de la baraja %1 no es SVG o está dañado.</translation>
    </message>
    <message>
        <source>Колода %1 открывается слишком долго.</source>
        <translation>La baraja %1 tarda demasiado en abrirse.</translation>
    </message>
    <message>
        <source>В колоде %1 нет карты «%2».</source>
        <translation>A la baraja %1 le falta la carta «%2».</translation>
    </message>
    <message>
        <source>Модуль колод %1 не загружается: %2</source>
        <translation>No se puede cargar el módulo de barajas %1: %2</translation>
    </message>
    <message>
        <source>Модуль колод не найден (искали: %1).</source>
        <translation>No se encuentra el módulo de barajas (se ha buscado en: %1).</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Файл обрывается посреди записи.</source>
        <translation>El archivo se corta a mitad de un registro.</translation>
    </message>
    <message>
        <source>Файл испорчен: строки, которых игра не могла записать, не показаны.</source>
        <translation>El archivo está dañado: no se muestran las filas que el juego no pudo haber escrito.</translation>
    </message>
    <message>
        <source>Таблицу чемпионов сейчас пишет другая копия игры.</source>
        <translation>Otra copia del juego está escribiendo ahora la tabla de campeones.</translation>
    </message>
    <message>
        <source>%1 не был файлом блокировки.
Он сохранён как
%2</source>
        <translation>%1 no era un archivo de bloqueo.
Se ha guardado como
%2</translation>
    </message>
    <message>
        <source>%1 не файл блокировки, и убрать его нельзя; игра его не трогает.</source>
        <translation>%1 no es un archivo de bloqueo y no se puede apartar; el juego no lo toca.</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>No se encuentra %1</translation>
    </message>
    <message>
        <source>file %1
incorrect library format</source>
        <translation>archivo %1
formato de biblioteca incorrecto</translation>
    </message>
    <message>
        <source>Статистику сейчас пишет другая копия игры.</source>
        <translation>Otra copia del juego está escribiendo ahora las estadísticas.</translation>
    </message>
    <message>
        <source>Это не обычный файл.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>Файл больше любого, что пишет игра.</source>
        <translation>El archivo es más grande que cualquiera de los que escribe el juego.</translation>
    </message>
    <message>
        <source>Error Writing File
%1
%2</source>
        <translation>Error al escribir el archivo
%1
%2</translation>
    </message>
    <message>
        <source>%1: на его месте была ссылка не на файл игры.
Она сохранена как
%2</source>
        <translation>%1: en su lugar había un enlace que no lleva a ningún archivo del juego.
El enlace se ha guardado como
%2</translation>
    </message>
    <message>
        <source>%1 не читается: %2
Старый файл сохранён как
%3</source>
        <translation>%1 no se puede leer: %2
El archivo antiguo se ha guardado como
%3</translation>
    </message>
    <message>
        <source>%1: на его месте был не обычный файл.
Он сохранён как
%2</source>
        <translation>%1: en su lugar había algo que no era un archivo normal.
Se ha guardado como
%2</translation>
    </message>
    <message>
        <source>%1 испорчен.
Старый файл сохранён как
%2</source>
        <translation>%1 está dañado.
El archivo antiguo se ha guardado como
%2</translation>
    </message>
    <message>
        <source>Домашняя папка не найдена: настройки, результаты и начатая партия сохранятся только до выхода из игры.</source>
        <translation>No se encuentra la carpeta personal: los ajustes, los resultados y la partida sin terminar solo se conservarán hasta que salgas del juego.</translation>
    </message>
</context>
<context>
    <name>SolveTool</name>
    <message>
        <source>Incorrect format or error read file</source>
        <translation>el formato no es correcto o no se ha podido leer el archivo</translation>
    </message>
    <message>
        <source>give one game, deal or range only</source>
        <translation>indica una sola cosa: una partida guardada, un número de partida o un intervalo</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>bad deal number: %1</source>
        <translation>número de partida no válido: %1</translation>
    </message>
    <message>
        <source>bad range: %1 (FIRST-LAST, 1 to 999999999)</source>
        <translation>intervalo no válido: %1 (PRIMERO-ÚLTIMO, de 1 a 999999999)</translation>
    </message>
    <message>
        <source>bad number of seconds: %1</source>
        <translation>número de segundos no válido: %1</translation>
    </message>
    <message>
        <source>bad number of nodes: %1</source>
        <translation>número de posiciones no válido: %1</translation>
    </message>
    <message>
        <source>bad number of jobs: %1</source>
        <translation>número de hilos no válido: %1</translation>
    </message>
    <message>
        <source>bad number of suits: %1 (1, 2 or 4)</source>
        <translation>número de palos no válido: %1 (1, 2 o 4)</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>opción desconocida: %1</translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation>nada que hacer: indica una partida guardada, un número de partida o un intervalo</translation>
    </message>
    <message>
        <source>--out goes with one game or deal</source>
        <translation>--out solo va con una partida guardada o un número de partida</translation>
    </message>
    <message>
        <source>--hint goes with one game or deal</source>
        <translation>--hint solo va con una partida guardada o un número de partida</translation>
    </message>
    <message>
        <source>--hint takes no --seconds or --nodes</source>
        <translation>--hint no admite --seconds ni --nodes</translation>
    </message>
    <message>
        <source>--out-dir goes with --play</source>
        <translation>--out-dir solo va con --play</translation>
    </message>
    <message>
        <source>--jobs goes with --judge or --play</source>
        <translation>--jobs solo va con --judge o --play</translation>
    </message>
    <message>
        <source>--suits goes with a deal or a range; a saved game knows its own</source>
        <translation>--suits va con un número de partida o un intervalo; una partida guardada ya sabe sus palos</translation>
    </message>
    <message>
        <source>--nodes goes with a game, a deal or --judge</source>
        <translation>--nodes va con una partida guardada, un número de partida o --judge</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>the game refused the solver&apos;s line; counted as unknown</source>
        <translation>el juego no ha aceptado las jugadas del solucionador; el resultado cuenta como desconocido</translation>
    </message>
    <message>
        <source>no winning line, %1 not written</source>
        <translation>no se ha encontrado ninguna victoria; %1 no se ha escrito</translation>
    </message>
    <message>
        <source>the game is won; no hint</source>
        <translation>la partida ya está ganada; no hay pista</translation>
    </message>
    <message>
        <source>no move to make, %1 not written</source>
        <translation>no hay ninguna jugada que hacer; %1 no se ha escrito</translation>
    </message>
    <message>
        <source>the game refused the hint&apos;s move, %1 not written</source>
        <translation>el juego no ha aceptado la jugada de la pista; %1 no se ha escrito</translation>
    </message>
    <message>
        <source>the game refused the solver&apos;s line</source>
        <translation>el juego no ha aceptado las jugadas del solucionador</translation>
    </message>
    <message>
        <source>--analyse goes with one saved game, without --hint</source>
        <translation>--analyse solo va con una partida guardada, sin --hint</translation>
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
        <translation>uso: tarlen-solve JUEGO.SOL [--out GANADO.SOL] [--seconds S] [--nodes K]
     tarlen-solve --deal N [--out GANADO.SOL] [--seconds S] [--nodes K]
     tarlen-solve JUEGO.SOL --hint [--out SIGUIENTE.SOL]
     tarlen-solve --deal N --hint [--out SIGUIENTE.SOL]
     tarlen-solve JUEGO.SOL --analyse [--out VÍA.SOL] [--seconds S] [--nodes K]
     tarlen-solve --judge PRIMERO-ÚLTIMO [--seconds S] [--nodes K] [--jobs J]
     tarlen-solve --play PRIMERO-ÚLTIMO [--out-dir D] [--jobs J] [--strength]
     tarlen-solve --help | --version
--deal, --judge y --play admiten --suits 1, 2 o 4 (4 por defecto); una
partida guardada ya sabe sus palos. Los números de partida van de 1 a
999999999. La búsqueda se detiene a los S segundos (10 por defecto); --nodes
sin --seconds la limita solo por el número de posiciones, para que la
respuesta sea la misma en cualquier máquina, y junto con --seconds, por el
límite que llegue antes. --hint imprime la pista que daría el juego y, con
--out, guarda la partida con esa jugada hecha. --jobs reparte un intervalo
entre J hilos (por defecto, tantos como núcleos); lo que se imprime y se
escribe es igual con cualquier número de hilos.
--strength hace que --play y --hint miren más lejos, con varias veces el
tiempo.
--analyse busca en el historial de la partida la jugada que la perdió, con
un límite de K posiciones (por defecto, el mismo que usa la ventana del
juego); --out guarda la partida hasta la última mesa desde la que aún se
podía ganar, seguida de una victoria desde allí.
</translation>
    </message>
    <message>
        <source>--strength goes with --play or --hint</source>
        <translation>--strength solo va con --play o --hint</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message numerus="yes">
        <source>Это можно покласть в %n стопоку</source>
        <translation>
            <numerusform>Esto cabe en %n montoncito</numerusform>
            <numerusform>Esto cabe en %n montoncitos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n место ждет это</source>
        <translation>
            <numerusform>A esto lo espera %n sitio</numerusform>
            <numerusform>A esto lo esperan %n sitios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Можно положить. (%n место)</source>
        <translation>
            <numerusform>Se puede poner. (%n sitio)</numerusform>
            <numerusform>Se puede poner. (%n sitios)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Имеется %n место для этой пачки</source>
        <translation>
            <numerusform>Hay %n sitio para este montón</numerusform>
            <numerusform>Hay %n sitios para este montón</numerusform>
        </translation>
    </message>
    <message>
        <source>Число возможных кандидатов :%1</source>
        <translation>Número de candidatos posibles: %1</translation>
    </message>
    <message>
        <source>Никуда не поставишь</source>
        <translation>No hay dónde ponerla</translation>
    </message>
    <message>
        <source>Это не перетаскивается</source>
        <translation>Esta no se deja arrastrar</translation>
    </message>
    <message>
        <source>Просто так посмотри</source>
        <translation>Solo mirando, ¿eh?</translation>
    </message>
    <message>
        <source>Это невозможно никуда покласть</source>
        <translation>Para esto no hay sitio en el mundo</translation>
    </message>
    <message>
        <source>Отпусти ее пожалуйста</source>
        <translation>Suéltala, por favor</translation>
    </message>
    <message>
        <source>Раздача успешно завершена</source>
        <translation>Reparto completado con éxito</translation>
    </message>
    <message>
        <source>Состояние:- начало игры</source>
        <translation>Estado:- empieza la partida</translation>
    </message>
    <message>
        <source>С этого и начнем</source>
        <translation>Empecemos con esto</translation>
    </message>
    <message>
        <source>Вот такой расклад у нас нынче</source>
        <translation>Así pintan hoy las cartas</translation>
    </message>
    <message>
        <source>Роздано. Можно начинать</source>
        <translation>Repartido. ¡A jugar!</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>колода пуста</source>
        <translation>mazo vacío</translation>
    </message>
    <message numerus="yes">
        <source>колода: %n раздача</source>
        <comment>rows left to deal</comment>
        <translation>
            <numerusform>mazo: %n reparto</numerusform>
            <numerusform>mazo: %n repartos</numerusform>
        </translation>
    </message>
    <message>
        <source>пустой столбец %1</source>
        <translation>columna %1 vacía</translation>
    </message>
    <message>
        <source>столбец %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>место для масти %1</source>
        <translation>base %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>sin cartas</translation>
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
        <translation>palo completo de %1</translation>
    </message>
    <message>
        <source>открыта: %1</source>
        <translation>boca arriba: %1</translation>
    </message>
    <message>
        <source>открыты: %1</source>
        <translation>boca arriba: %1</translation>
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
            <numerusform>%n boca abajo</numerusform>
            <numerusform>%n boca abajo</numerusform>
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
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Игрушка &quot;Tarlen&quot;.   v%1</source>
        <translation>El jueguecito &quot;Tarlen&quot;.   v%1</translation>
    </message>
    <message>
        <source>© Tarlen, свободная программа</source>
        <translation>© Tarlen, software libre</translation>
    </message>
    <message>
        <source>Автор: команда Tarlen</source>
        <translation>Autores: el equipo de Tarlen</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Почта</source>
        <translation>Correo</translation>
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
        <translation>Analizando la partida...</translation>
    </message>
    <message>
        <source>Эту партию ещё можно выиграть: ни один ход её не проиграл.</source>
        <translation>Esta partida aún se puede ganar: ninguna jugada la ha perdido.</translation>
    </message>
    <message>
        <source>Эту раздачу нельзя было выиграть никак: выигрыша не было уже с первого хода.</source>
        <translation>Este reparto no se podía ganar de ninguna manera: ya desde la primera jugada no había victoria posible.</translation>
    </message>
    <message>
        <source>Партию можно было выиграть до хода %1: %2. После этого хода выигрыша уже не было.</source>
        <extracomment>%1: the move&apos;s number, %2: the move in the hint&apos;s words</extracomment>
        <translation>La partida se podía ganar hasta la jugada %1: %2. Después de esa jugada ya no había victoria posible.</translation>
    </message>
    <message>
        <source>Разбор не успел найти ход, который проиграл партию. Доказано, что до хода %1 (%2) её ещё можно было выиграть.</source>
        <extracomment>%1: the move&apos;s number, %2: the move in the hint&apos;s words</extracomment>
        <translation>El análisis no tuvo tiempo de encontrar la jugada que perdió la partida. Está demostrado que hasta la jugada %1 (%2) todavía se podía ganar.</translation>
    </message>
    <message>
        <source>Разбор не успел: выигрыша не нашлось, но и проигрыш с первого хода не доказан.</source>
        <translation>El análisis no tuvo tiempo: no encontró ninguna victoria, pero tampoco demostró que la partida estuviera perdida desde la primera jugada.</translation>
    </message>
    <message>
        <source>Как стоит сейчас, партия проиграна.</source>
        <translation>Tal como está ahora, la partida está perdida.</translation>
    </message>
    <message>
        <source>После хода %1 выигрыша уже нет.</source>
        <translation>Después de la jugada %1 ya no hay victoria posible.</translation>
    </message>
</context>
<context>
    <name>TDemonstration</name>
    <message>
        <source>Полезных ходов больше не осталось: демонстрация окончена</source>
        <translation>No quedan jugadas útiles: la demostración ha terminado</translation>
    </message>
    <message>
        <source>Демонстрация: играет компьютер</source>
        <translation>Demostración: juega el ordenador</translation>
    </message>
    <message>
        <source>Демонстрация окончена</source>
        <translation>La demostración ha terminado</translation>
    </message>
    <message>
        <source>Демонстрация остановилась: ход не удался</source>
        <translation>La demostración se ha detenido: una jugada no ha salido</translation>
    </message>
    <message>
        <source>Демонстрация: %1</source>
        <extracomment>%1: the move, in the hint&apos;s words (&quot;положи восьмёрку треф на девятку червей&quot;)</extracomment>
        <translation>Demostración: %1</translation>
    </message>
    <message>
        <source>Демонстрация выиграла партию</source>
        <translation>La demostración ha ganado la partida</translation>
    </message>
    <message>
        <source>Демонстрация остановлена</source>
        <translation>Demostración detenida</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Новая игра</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Рестарт</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Таблица чемпионов</source>
        <translation>Tabla de campeones</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Можно ли выиграть?</source>
        <translation>¿Se puede ganar?</translation>
    </message>
    <message>
        <source>Демонстрация</source>
        <translation>Demostración</translation>
    </message>
    <message>
        <source>Разбор партии</source>
        <translation>Análisis de la partida</translation>
    </message>
    <message>
        <source>Продолжать начатую игру</source>
        <translation>Continuar la partida sin terminar</translation>
    </message>
    <message>
        <source>Убирать собранные масти</source>
        <translation>Retirar los palos completos</translation>
    </message>
    <message>
        <source>Анимация</source>
        <translation>Animación</translation>
    </message>
    <message>
        <source>Карты по размеру окна</source>
        <translation>Cartas al tamaño de la ventana</translation>
    </message>
    <message>
        <source>Выбрать игру...</source>
        <translation>Elegir partida...</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Card saver</source>
        <translation>Salvapantallas</translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation>Ajustes...</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Выход !!!</source>
        <translation>¡¡¡Salir!!!</translation>
    </message>
    <message>
        <source>Решатель смотрит на все карты, и на закрытые тоже</source>
        <translation>El solucionador mira todas las cartas, también las que están boca abajo</translation>
    </message>
    <message>
        <source>Компьютер играет сам, видя только открытые карты; любая клавиша его остановит</source>
        <translation>El ordenador juega solo, viendo únicamente las cartas boca arriba; cualquier tecla lo detiene</translation>
    </message>
    <message>
        <source>Только цвет</source>
        <translation>Solo color</translation>
    </message>
    <message>
        <source>Фон    %1</source>
        <translation>Fondo %1</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Радуга</source>
        <translation>Arcoíris</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Картинка</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Масти новой игры</source>
        <translation>Palos de la próxima partida</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>Un palo</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Dos palos</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Cuatro palos</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>---Нет---</source>
        <translation>---Ninguno---</translation>
    </message>
    <message>
        <source>Фон 1</source>
        <translation>Fondo 1</translation>
    </message>
    <message>
        <source>Фон 2</source>
        <translation>Fondo 2</translation>
    </message>
    <message>
        <source>Фон 3</source>
        <translation>Fondo 3</translation>
    </message>
    <message>
        <source>Фон 4</source>
        <translation>Fondo 4</translation>
    </message>
    <message>
        <source>Фон 5</source>
        <translation>Fondo 5</translation>
    </message>
    <message>
        <source>Фон 6</source>
        <translation>Fondo 6</translation>
    </message>
    <message>
        <source>Фон 7</source>
        <translation>Fondo 7</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Restart game</source>
        <translation>Reiniciar la partida</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Guardar la partida</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Cargar una partida</translation>
    </message>
    <message>
        <source>Undo (U)</source>
        <translation>Deshacer (U)</translation>
    </message>
    <message>
        <source>Redo (R)</source>
        <translation>Rehacer (R)</translation>
    </message>
    <message>
        <source>Подсказка (H)</source>
        <translation>Pista (H)</translation>
    </message>
    <message>
        <source>Номер игры (от %1 до %2):</source>
        <translation>Número de partida (de %1 a %2):</translation>
    </message>
    <message>
        <source>Номер игры — целое число от 1 до 999 999 999.</source>
        <translation>El número de partida es un número entero de 1 a 999.999.999.</translation>
    </message>
    <message>
        <source>Выбрать игру</source>
        <translation>Elegir partida</translation>
    </message>
    <message>
        <source>Ищу выигрышную раскладку...</source>
        <translation>Buscando una partida con solución...</translation>
    </message>
    <message>
        <source>Не удалось найти раскладку, которая наверняка сходится. Сдаю обычную.</source>
        <translation>No se ha encontrado ninguna partida que seguro tenga solución. Reparto una normal.</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Язык игры сменится при следующем её запуске.</source>
        <translation>El idioma del juego cambiará la próxima vez que se inicie.</translation>
    </message>
    <message>
        <source>Справка не найдена: файла %1 нет.</source>
        <translation>No se encuentra la ayuda: el archivo %1 no existe.</translation>
    </message>
    <message>
        <source>Не удалось открыть справку: на этом компьютере нет программы, которая показывает страницы HTML.
Справка лежит здесь:
%1</source>
        <translation>No se ha podido abrir la ayuda: en este ordenador no hay ningún programa que muestre páginas HTML.
La ayuda está aquí:
%1</translation>
    </message>
    <message>
        <source>Moves:%1</source>
        <translation>Jugadas:%1</translation>
    </message>
    <message>
        <source>Undo moves:%1</source>
        <translation>Deshechas:%1</translation>
    </message>
    <message>
        <source>Игра № %1</source>
        <translation>Partida n.º %1</translation>
    </message>
    <message numerus="yes">
        <source>Игра № %1, %n масть</source>
        <comment>the deal&apos;s number and its suits</comment>
        <translation>
            <numerusform>Partida n.º %1, %n palo</numerusform>
            <numerusform>Partida n.º %1, %n palos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n масть</source>
        <comment>a loaded game&apos;s suits</comment>
        <translation>
            <numerusform>%n palo</numerusform>
            <numerusform>%n palos</numerusform>
        </translation>
    </message>
    <message>
        <source>Возникает вопрос: Sure ?</source>
        <translation>Surge una pregunta: Sure ?</translation>
    </message>
    <message>
        <source>Эта победа не твоя: партию доигрывал или разбирал компьютер, и в таблицу чемпионов она не идёт</source>
        <translation>Esta victoria no es tuya: el ordenador terminó o analizó la partida, así que no entra en la tabla de campeones</translation>
    </message>
    <message>
        <source>В столбец %1 это не положишь</source>
        <translation>Eso no se puede poner en la columna %1</translation>
    </message>
    <message>
        <source>Файл настроек</source>
        <translation>El archivo de ajustes</translation>
    </message>
    <message>
        <source>Новый масштаб вступит в силу при следующем запуске игры.</source>
        <translation>La nueva escala se aplicará la próxima vez que se inicie el juego.</translation>
    </message>
    <message>
        <source>Масштаб %1 не помещается на этом экране: окно открыто в масштабе %2.</source>
        <translation>La escala %1 no cabe en esta pantalla: la ventana se ha abierto a escala %2.</translation>
    </message>
    <message>
        <source>Масштаб %1 не поместится на этом экране: при следующем запуске окно откроется в самом крупном масштабе, какой поместится.</source>
        <translation>La escala %1 no cabrá en esta pantalla: la próxima vez la ventana se abrirá a la mayor escala que quepa.</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>%1 — не поместится на этом экране</source>
        <translation>%1 — no cabe en esta pantalla</translation>
    </message>
    <message>
        <source>ru</source>
        <comment>the code of this translation&apos;s language: en, de, pl, zh_CN...</comment>
        <translation>es</translation>
    </message>
    <message>
        <source>Колода не открылась, карты пока свои. %1</source>
        <translation>No se ha podido abrir la baraja; por ahora, las cartas son las del juego. %1</translation>
    </message>
    <message>
        <source>Колода не подошла, карты остаются прежними. %1</source>
        <translation>Esta baraja no sirve; las cartas siguen como estaban. %1</translation>
    </message>
    <message>
        <source>Колода</source>
        <translation>Baraja</translation>
    </message>
    <message>
        <source>Рубашка колоды</source>
        <translation>Reverso de la baraja</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Место</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Обнулить</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Закрой</source>
        <translation>Cierra</translation>
    </message>
    <message>
        <source>Список чемпионов — одна масть</source>
        <translation>Campeones — un palo</translation>
    </message>
    <message>
        <source>Список чемпионов — две масти</source>
        <translation>Campeones — dos palos</translation>
    </message>
    <message>
        <source>Список чемпионов</source>
        <translation>Campeones</translation>
    </message>
    <message>
        <source>Файл таблицы чемпионов</source>
        <translation>El archivo de la tabla de campeones</translation>
    </message>
</context>
<context>
    <name>TGameLessons</name>
    <message>
        <source>Разбор партии смотрит на все карты, и на закрытые тоже. После него эта партия уже не будет считаться твоей: в таблицу чемпионов она не попадёт, а в статистике будет считаться невыигранной.

Разобрать партию?</source>
        <translation>El análisis de la partida mira todas las cartas, también las que están boca abajo. Después, esta partida ya no contará como tuya: no entrará en la tabla de campeones y las estadísticas la contarán como no ganada.

¿Analizar la partida?</translation>
    </message>
    <message>
        <source>Стол перед ходом %1. Отмеченный ход проиграл партию: сыграй иначе</source>
        <translation>La mesa antes de la jugada %1. La jugada marcada perdió la partida: juega de otra manera</translation>
    </message>
    <message>
        <source>Стол перед ходом %1: отсюда партию ещё можно выиграть</source>
        <translation>La mesa antes de la jugada %1: desde aquí la partida aún se puede ganar</translation>
    </message>
    <message>
        <source>Вернуться и сыграть иначе</source>
        <translation>Volver y jugar de otra manera</translation>
    </message>
    <message>
        <source>Показать выигрыш</source>
        <translation>Mostrar cómo ganar</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TGameStatistics</name>
    <message>
        <source>Файл статистики</source>
        <translation>El archivo de estadísticas</translation>
    </message>
</context>
<context>
    <name>THint</name>
    <message>
        <source>Дай подумать...</source>
        <translation>Déjame pensar...</translation>
    </message>
    <message numerus="yes">
        <source>Совет: положи %3 в пустой столбец %2</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>Pista: pon %3 en la columna vacía %2</numerusform>
            <numerusform>Pista: pon %3 en la columna vacía %2 (%n cartas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Совет: положи %3 на %4</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>Pista: pon %3 sobre %4</numerusform>
            <numerusform>Pista: pon %3 sobre %4 (%n cartas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Совет: убери собранные %2 из столбца %1</source>
        <translation>Pista: retira el palo completo de %2 de la columna %1</translation>
    </message>
    <message>
        <source>Совет: сдай новый ряд</source>
        <translation>Pista: reparte una fila nueva</translation>
    </message>
    <message>
        <source>Полезных ходов больше не осталось</source>
        <translation>No quedan jugadas útiles</translation>
    </message>
    <message numerus="yes">
        <source>положи %3 в пустой столбец %2</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>pon %3 en la columna vacía %2</numerusform>
            <numerusform>pon %3 en la columna vacía %2 (%n cartas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>положи %3 на %4</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>pon %3 sobre %4</numerusform>
            <numerusform>pon %3 sobre %4 (%n cartas)</numerusform>
        </translation>
    </message>
    <message>
        <source>убери собранные %2 из столбца %1</source>
        <translation>retira el palo completo de %2 de la columna %1</translation>
    </message>
    <message>
        <source>сдай новый ряд</source>
        <translation>reparte una fila nueva</translation>
    </message>
</context>
<context>
    <name>TKeptGameFile</name>
    <message>
        <source>Файл начатой партии</source>
        <translation>El archivo de la partida sin terminar</translation>
    </message>
    <message>
        <source>Игра уже открыта в %1 окнах: партия этого окна не будет сохранена до следующего запуска.</source>
        <translation>El juego ya está abierto en %1 ventanas: la partida de esta ventana no se guardará para la próxima vez.</translation>
    </message>
</context>
<context>
    <name>TRubDlg</name>
    <message>
        <source>Яркость:%1</source>
        <translation>Brillo:%1</translation>
    </message>
    <message>
        <source>Настроечки</source>
        <translation>Ajustitos</translation>
    </message>
    <message>
        <source>Рубашка</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <source>Мои слова </source>
        <translation>Mis frases </translation>
    </message>
    <message>
        <source>Вопрос при рестарте</source>
        <translation>Preguntar al reiniciar</translation>
    </message>
    <message>
        <source>Только выигрышные
раскладки</source>
        <translation>Solo partidas
con solución</translation>
    </message>
    <message>
        <source>Цвет стола</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Выбор</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Радуга</source>
        <translation>Arcoíris</translation>
    </message>
    <message>
        <source> Градиент </source>
        <translation> Degradado </translation>
    </message>
    <message>
        <source>Верх</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Низ</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Библиотека картинок</source>
        <translation>Biblioteca de imágenes</translation>
    </message>
    <message>
        <source>Подключить</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Масти</source>
        <translation>Palos</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>Un palo</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Dos palos</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Cuatro palos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Уйди</source>
        <translation>Vete</translation>
    </message>
    <message>
        <source>Не показывать это окно перед новой игрой</source>
        <translation>No mostrar esta ventana antes de una nueva partida</translation>
    </message>
    <message>
        <source>Pictures library (dtop*.dll)</source>
        <translation>Biblioteca de imágenes (dtop*.dll)</translation>
    </message>
    <message>
        <source>Библиотека должна находиться в папке программы</source>
        <translation>La biblioteca debe estar en la carpeta del programa</translation>
    </message>
    <message>
        <source>Колода</source>
        <translation>Baraja</translation>
    </message>
    <message>
        <source>Рубашка колоды</source>
        <translation>Reverso de la baraja</translation>
    </message>
    <message>
        <source>%1 (не найдена)</source>
        <translation>%1 (no encontrada)</translation>
    </message>
</context>
<context>
    <name>TSavedGames</name>
    <message>
        <source>Save current game</source>
        <translation>Guardar la partida actual</translation>
    </message>
    <message>
        <source>Open saved game</source>
        <translation>Abrir una partida guardada</translation>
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
        <translation>Un archivo de partida admite como máximo %1 jugadas.</translation>
    </message>
</context>
<context>
    <name>TStatDlg</name>
    <message>
        <source>Статистика</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Сыграно игр:</source>
        <translation>Partidas jugadas:</translation>
    </message>
    <message>
        <source>Выиграно:</source>
        <translation>Ganadas:</translation>
    </message>
    <message>
        <source>Процент побед:</source>
        <translation>Porcentaje de victorias:</translation>
    </message>
    <message>
        <source>Побед подряд сейчас:</source>
        <translation>Victorias seguidas ahora:</translation>
    </message>
    <message>
        <source>Больше всего побед подряд:</source>
        <translation>Máximo de victorias seguidas:</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>Un palo</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Dos palos</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Cuatro palos</translation>
    </message>
</context>
<context>
    <name>TWinCheck</name>
    <message>
        <source>Считаю ходы...</source>
        <translation>Contando jugadas...</translation>
    </message>
    <message>
        <source>Эту партию ещё можно выиграть</source>
        <translation>Esta partida aún se puede ganar</translation>
    </message>
    <message>
        <source>Эту партию уже не выиграть</source>
        <translation>Esta partida ya no se puede ganar</translation>
    </message>
    <message>
        <source>Не знаю: поиск не успел</source>
        <translation>No lo sé: a la búsqueda no le ha dado tiempo</translation>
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
