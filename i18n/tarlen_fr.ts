<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CardNames</name>
    <message>
        <source>пик</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>треф</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>бубен</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>червей</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a card&apos;s rank, then its suit: дама пик</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>двойка</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>тройка</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>четвёрка</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>пятёрка</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>шестёрка</source>
        <translation>six</translation>
    </message>
    <message>
        <source>семёрка</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>восьмёрка</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>девятка</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>десятка</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>валет</source>
        <translation>valet</translation>
    </message>
    <message>
        <source>дама</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>король</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>туз</source>
        <translation>as</translation>
    </message>
    <message>
        <source>закрытая карта</source>
        <translation>carte face cachée</translation>
    </message>
    <message>
        <source>двойку</source>
        <translation>le deux</translation>
    </message>
    <message>
        <source>тройку</source>
        <translation>le trois</translation>
    </message>
    <message>
        <source>четвёрку</source>
        <translation>le quatre</translation>
    </message>
    <message>
        <source>пятёрку</source>
        <translation>le cinq</translation>
    </message>
    <message>
        <source>шестёрку</source>
        <translation>le six</translation>
    </message>
    <message>
        <source>семёрку</source>
        <translation>le sept</translation>
    </message>
    <message>
        <source>восьмёрку</source>
        <translation>le huit</translation>
    </message>
    <message>
        <source>девятку</source>
        <translation>le neuf</translation>
    </message>
    <message>
        <source>десятку</source>
        <translation>le dix</translation>
    </message>
    <message>
        <source>валета</source>
        <translation>le valet</translation>
    </message>
    <message>
        <source>даму</source>
        <translation>la dame</translation>
    </message>
    <message>
        <source>короля</source>
        <translation>le roi</translation>
    </message>
    <message>
        <source>туза</source>
        <translation>l&apos;as</translation>
    </message>
    <message>
        <source>пики</source>
        <translation>piques</translation>
    </message>
    <message>
        <source>трефы</source>
        <translation>trèfles</translation>
    </message>
    <message>
        <source>бубны</source>
        <translation>carreaux</translation>
    </message>
    <message>
        <source>черви</source>
        <translation>cœurs</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>tarlen.html</source>
        <comment>the help page&apos;s file name</comment>
        <translation>tarlen_fr.html</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>Колода игры</source>
        <translation>Jeu de cartes intégré</translation>
    </message>
    <message>
        <source>Колоды %1 нет.</source>
        <translation>Le jeu de cartes %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>В колоде %1 нет описания index.desktop с файлом SVG.</source>
        <translation>Le jeu de cartes %1 n&apos;a pas de fichier index.desktop désignant son fichier SVG.</translation>
    </message>
    <message>
        <source>Колода %1 не читается (файл больше %2 МБ или недоступен).</source>
        <translation>Le jeu de cartes %1 est illisible (fichier de plus de %2&#xa0;Mo ou inaccessible).</translation>
    </message>
    <message>
        <source>Файл колоды %1 — не SVG или повреждён.</source>
        <translation>Le fichier du jeu de cartes %1 n&apos;est pas un SVG ou est endommagé.</translation>
    </message>
    <message>
        <source>Колода %1 открывается слишком долго.</source>
        <translation>Le jeu de cartes %1 met trop de temps à s&apos;ouvrir.</translation>
    </message>
    <message>
        <source>В колоде %1 нет карты «%2».</source>
        <translation>Le jeu de cartes %1 n&apos;a pas de carte «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Модуль колод %1 не загружается: %2</source>
        <translation>Le module des jeux de cartes %1 ne se charge pas&#xa0;: %2</translation>
    </message>
    <message>
        <source>Модуль колод не найден (искали: %1).</source>
        <translation>Module des jeux de cartes introuvable (chemins essayés&#xa0;: %1).</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Файл обрывается посреди записи.</source>
        <translation>Le fichier s&apos;arrête au milieu d&apos;un enregistrement.</translation>
    </message>
    <message>
        <source>Файл испорчен: строки, которых игра не могла записать, не показаны.</source>
        <translation>Le fichier est endommagé&#xa0;: les lignes que le jeu n&apos;a pas pu écrire ne sont pas affichées.</translation>
    </message>
    <message>
        <source>Таблицу чемпионов сейчас пишет другая копия игры.</source>
        <translation>Une autre copie du jeu est en train d&apos;écrire le palmarès.</translation>
    </message>
    <message>
        <source>%1 не был файлом блокировки.
Он сохранён как
%2</source>
        <translation>%1 n&apos;était pas un fichier de verrou.
Il est conservé sous le nom
%2</translation>
    </message>
    <message>
        <source>%1 не файл блокировки, и убрать его нельзя; игра его не трогает.</source>
        <translation>%1 n&apos;est pas un fichier de verrou et ne peut pas être mis de côté&#xa0;; le jeu n&apos;y touche pas.</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 introuvable</translation>
    </message>
    <message>
        <source>file %1
incorrect library format</source>
        <translation>fichier %1
format de bibliothèque incorrect</translation>
    </message>
    <message>
        <source>Статистику сейчас пишет другая копия игры.</source>
        <translation>Une autre copie du jeu est en train d&apos;écrire les statistiques.</translation>
    </message>
    <message>
        <source>Это не обычный файл.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Файл больше любого, что пишет игра.</source>
        <translation>Le fichier est plus gros que tous ceux que le jeu écrit.</translation>
    </message>
    <message>
        <source>Error Writing File
%1
%2</source>
        <translation>Erreur d&apos;écriture du fichier
%1
%2</translation>
    </message>
    <message>
        <source>%1: на его месте была ссылка не на файл игры.
Она сохранена как
%2</source>
        <translation>%1&#xa0;: à sa place se trouvait un lien qui ne mène à aucun fichier du jeu.
Le lien est conservé sous le nom
%2</translation>
    </message>
    <message>
        <source>%1 не читается: %2
Старый файл сохранён как
%3</source>
        <translation>%1 est illisible&#xa0;: %2
L&apos;ancien fichier est conservé sous le nom
%3</translation>
    </message>
    <message>
        <source>%1: на его месте был не обычный файл.
Он сохранён как
%2</source>
        <translation>%1&#xa0;: à sa place se trouvait autre chose qu&apos;un fichier ordinaire.
Cet élément est conservé sous le nom
%2</translation>
    </message>
    <message>
        <source>%1 испорчен.
Старый файл сохранён как
%2</source>
        <translation>%1 est endommagé.
L&apos;ancien fichier est conservé sous le nom
%2</translation>
    </message>
    <message>
        <source>Домашняя папка не найдена: настройки, результаты и начатая партия сохранятся только до выхода из игры.</source>
        <translation>Aucun dossier personnel trouvé&#xa0;: les réglages, les résultats et la partie en cours ne seront conservés que jusqu&apos;à la fermeture du jeu.</translation>
    </message>
</context>
<context>
    <name>SolveTool</name>
    <message>
        <source>Incorrect format or error read file</source>
        <translation>format incorrect ou erreur de lecture du fichier</translation>
    </message>
    <message>
        <source>give one game, deal or range only</source>
        <translation>n&apos;indiquer qu&apos;une seule chose&#xa0;: une partie, une donne ou une plage</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>bad deal number: %1</source>
        <translation>numéro de donne invalide&#xa0;: %1</translation>
    </message>
    <message>
        <source>bad range: %1 (FIRST-LAST, 1 to 999999999)</source>
        <translation>plage invalide&#xa0;: %1 (DÉBUT-FIN, de 1 à 999999999)</translation>
    </message>
    <message>
        <source>bad number of seconds: %1</source>
        <translation>nombre de secondes invalide&#xa0;: %1</translation>
    </message>
    <message>
        <source>bad number of nodes: %1</source>
        <translation>nombre de positions invalide&#xa0;: %1</translation>
    </message>
    <message>
        <source>bad number of jobs: %1</source>
        <translation>nombre de threads invalide&#xa0;: %1</translation>
    </message>
    <message>
        <source>bad number of suits: %1 (1, 2 or 4)</source>
        <translation>nombre de couleurs invalide&#xa0;: %1 (1, 2 ou 4)</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>option inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation>rien à faire</translation>
    </message>
    <message>
        <source>--out goes with one game or deal</source>
        <translation>--out ne va qu&apos;avec une seule partie ou donne</translation>
    </message>
    <message>
        <source>--hint goes with one game or deal</source>
        <translation>--hint ne va qu&apos;avec une seule partie ou donne</translation>
    </message>
    <message>
        <source>--hint takes no --seconds or --nodes</source>
        <translation>--hint n&apos;accepte ni --seconds ni --nodes</translation>
    </message>
    <message>
        <source>--out-dir goes with --play</source>
        <translation>--out-dir ne va qu&apos;avec --play</translation>
    </message>
    <message>
        <source>--jobs goes with --judge or --play</source>
        <translation>--jobs ne va qu&apos;avec --judge ou --play</translation>
    </message>
    <message>
        <source>--suits goes with a deal or a range; a saved game knows its own</source>
        <translation>--suits ne va qu&apos;avec une donne ou une plage&#xa0;; une partie enregistrée connaît ses couleurs</translation>
    </message>
    <message>
        <source>--nodes goes with a game, a deal or --judge</source>
        <translation>--nodes ne va qu&apos;avec une partie, une donne ou --judge</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the game refused the solver&apos;s line; counted as unknown</source>
        <translation>le jeu a refusé les coups du solveur&#xa0;; résultat compté comme inconnu</translation>
    </message>
    <message>
        <source>no winning line, %1 not written</source>
        <translation>aucune victoire trouvée, %1 non écrit</translation>
    </message>
    <message>
        <source>the game is won; no hint</source>
        <translation>la partie est gagnée&#xa0;; pas d&apos;indice</translation>
    </message>
    <message>
        <source>no move to make, %1 not written</source>
        <translation>aucun coup à jouer, %1 non écrit</translation>
    </message>
    <message>
        <source>the game refused the hint&apos;s move, %1 not written</source>
        <translation>le jeu a refusé le coup de l&apos;indice, %1 non écrit</translation>
    </message>
    <message>
        <source>the game refused the solver&apos;s line</source>
        <translation>le jeu a refusé les coups du solveur</translation>
    </message>
    <message>
        <source>--analyse goes with one saved game, without --hint</source>
        <translation>--analyse ne va qu&apos;avec une seule partie enregistrée, sans --hint</translation>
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
        <translation>usage : tarlen-solve PARTIE.SOL [--out VICTOIRE.SOL] [--seconds S] [--nodes K]
        tarlen-solve --deal N [--out VICTOIRE.SOL] [--seconds S] [--nodes K]
        tarlen-solve PARTIE.SOL --hint [--out SUIVANT.SOL]
        tarlen-solve --deal N --hint [--out SUIVANT.SOL]
        tarlen-solve PARTIE.SOL --analyse [--out LIGNE.SOL] [--seconds S] [--nodes K]
        tarlen-solve --judge DÉBUT-FIN [--seconds S] [--nodes K] [--jobs J]
        tarlen-solve --play DÉBUT-FIN [--out-dir D] [--jobs J] [--strength]
        tarlen-solve --help | --version
Une donne, --judge et --play acceptent --suits 1, 2 ou 4 (4 par défaut) ; une
partie enregistrée connaît ses couleurs. Les numéros de donne vont de 1 à
999999999. La recherche s&apos;arrête après S secondes (10 par défaut) ; --nodes
seul la borne au nombre de positions, pour que la réponse soit la même sur
toute machine, et avec --seconds, à la première limite atteinte. --hint affiche
l&apos;indice que donnerait le jeu et, avec --out, enregistre la partie avec ce coup
joué. --jobs répartit une plage entre J threads (un par cœur par défaut) ;
affichage et fichiers sont les mêmes quel que soit J.
--strength fait voir plus loin à --play et --hint, pour un temps plusieurs
fois plus long.
--analyse cherche dans la partie le coup qui l&apos;a perdue, en au plus K positions
(par défaut, autant que dans la fenêtre du jeu) ; --out enregistre la partie
jusqu&apos;à la dernière table encore gagnable, puis une victoire depuis celle-ci.
</translation>
    </message>
    <message>
        <source>--strength goes with --play or --hint</source>
        <translation>--strength ne va qu&apos;avec --play ou --hint</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message numerus="yes">
        <source>Это можно покласть в %n стопоку</source>
        <translation>
            <numerusform>Tu peux caser ça sur %n pile</numerusform>
            <numerusform>Tu peux caser ça sur %n piles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n место ждет это</source>
        <translation>
            <numerusform>%n place attend ça</numerusform>
            <numerusform>%n places attendent ça</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Можно положить. (%n место)</source>
        <translation>
            <numerusform>Ça peut aller. (%n place)</numerusform>
            <numerusform>Ça peut aller. (%n places)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Имеется %n место для этой пачки</source>
        <translation>
            <numerusform>Il existe %n emplacement disponible pour ce paquet</numerusform>
            <numerusform>Il existe %n emplacements disponibles pour ce paquet</numerusform>
        </translation>
    </message>
    <message>
        <source>Число возможных кандидатов :%1</source>
        <translation>Nombre de candidats possibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>Никуда не поставишь</source>
        <translation>Ça ne va nulle part</translation>
    </message>
    <message>
        <source>Это не перетаскивается</source>
        <translation>Celle-là ne bouge pas d&apos;un poil</translation>
    </message>
    <message>
        <source>Просто так посмотри</source>
        <translation>On regarde juste, hein&#xa0;?</translation>
    </message>
    <message>
        <source>Это невозможно никуда покласть</source>
        <translation>Il n&apos;y a de place pour ça nulle part au monde</translation>
    </message>
    <message>
        <source>Отпусти ее пожалуйста</source>
        <translation>Lâche-la, s&apos;il te plaît</translation>
    </message>
    <message>
        <source>Раздача успешно завершена</source>
        <translation>Distribution terminée avec succès</translation>
    </message>
    <message>
        <source>Состояние:- начало игры</source>
        <translation>État&#xa0;:- début de partie</translation>
    </message>
    <message>
        <source>С этого и начнем</source>
        <translation>On commence avec ça</translation>
    </message>
    <message>
        <source>Вот такой расклад у нас нынче</source>
        <translation>Voilà les cartes que le sort nous donne aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Роздано. Можно начинать</source>
        <translation>C&apos;est distribué. À toi de jouer</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>колода пуста</source>
        <translation>talon vide</translation>
    </message>
    <message numerus="yes">
        <source>колода: %n раздача</source>
        <comment>rows left to deal</comment>
        <translation>
            <numerusform>talon&#xa0;: %n rangée</numerusform>
            <numerusform>talon&#xa0;: %n rangées</numerusform>
        </translation>
    </message>
    <message>
        <source>пустой столбец %1</source>
        <translation>colonne vide %1</translation>
    </message>
    <message>
        <source>столбец %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>место для масти %1</source>
        <translation>fondation %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>vide</translation>
    </message>
    <message numerus="yes">
        <source>%n карта</source>
        <comment>cards in the stock</comment>
        <translation>
            <numerusform>%n carte</numerusform>
            <numerusform>%n cartes</numerusform>
        </translation>
    </message>
    <message>
        <source>собраны %1</source>
        <comment>a complete suit: собраны черви</comment>
        <translation>suite de %1 complète</translation>
    </message>
    <message>
        <source>открыта: %1</source>
        <translation>visible&#xa0;: %1</translation>
    </message>
    <message>
        <source>открыты: %1</source>
        <translation>visibles&#xa0;: %1</translation>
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
            <numerusform>%n carte cachée</numerusform>
            <numerusform>%n cartes cachées</numerusform>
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
        <translation>À propos</translation>
    </message>
    <message>
        <source>Игрушка &quot;Tarlen&quot;.   v%1</source>
        <translation>Le petit jeu &quot;Tarlen&quot;.   v%1</translation>
    </message>
    <message>
        <source>© Tarlen, свободная программа</source>
        <translation>© Tarlen, logiciel libre</translation>
    </message>
    <message>
        <source>Автор: команда Tarlen</source>
        <translation>Auteur&#xa0;: l&apos;équipe Tarlen</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Почта</source>
        <translation>Courriel</translation>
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
        <translation>J&apos;analyse la partie...</translation>
    </message>
    <message>
        <source>Эту партию ещё можно выиграть: ни один ход её не проиграл.</source>
        <translation>Cette partie peut encore être gagnée&#xa0;: aucun coup ne l&apos;a perdue.</translation>
    </message>
    <message>
        <source>Эту раздачу нельзя было выиграть никак: выигрыша не было уже с первого хода.</source>
        <translation>Cette donne ne pouvait pas être gagnée&#xa0;: dès le premier coup, aucune victoire n&apos;était possible.</translation>
    </message>
    <message>
        <source>Партию можно было выиграть до хода %1: %2. После этого хода выигрыша уже не было.</source>
        <extracomment>%1: the move&apos;s number, %2: the move in the hint&apos;s words</extracomment>
        <translation>La partie pouvait être gagnée jusqu&apos;au coup %1&#xa0;: %2. Après ce coup, plus aucune victoire n&apos;était possible.</translation>
    </message>
    <message>
        <source>Разбор не успел найти ход, который проиграл партию. Доказано, что до хода %1 (%2) её ещё можно было выиграть.</source>
        <extracomment>%1: the move&apos;s number, %2: the move in the hint&apos;s words</extracomment>
        <translation>L&apos;analyse n&apos;a pas eu le temps de trouver le coup qui a perdu la partie. Il est prouvé que jusqu&apos;au coup %1 (%2), elle pouvait encore être gagnée.</translation>
    </message>
    <message>
        <source>Разбор не успел: выигрыша не нашлось, но и проигрыш с первого хода не доказан.</source>
        <translation>L&apos;analyse n&apos;a pas eu le temps&#xa0;: elle n&apos;a trouvé aucune victoire, mais n&apos;a pas prouvé non plus que la partie était perdue dès le premier coup.</translation>
    </message>
    <message>
        <source>Как стоит сейчас, партия проиграна.</source>
        <translation>En l&apos;état, la partie est perdue.</translation>
    </message>
    <message>
        <source>После хода %1 выигрыша уже нет.</source>
        <translation>Après le coup %1, plus aucune victoire n&apos;est possible.</translation>
    </message>
</context>
<context>
    <name>TDemonstration</name>
    <message>
        <source>Полезных ходов больше не осталось: демонстрация окончена</source>
        <translation>Plus aucun coup utile&#xa0;: la démonstration est terminée</translation>
    </message>
    <message>
        <source>Демонстрация: играет компьютер</source>
        <translation>Démonstration&#xa0;: l&apos;ordinateur joue</translation>
    </message>
    <message>
        <source>Демонстрация окончена</source>
        <translation>La démonstration est terminée</translation>
    </message>
    <message>
        <source>Демонстрация остановилась: ход не удался</source>
        <translation>La démonstration s&apos;est arrêtée&#xa0;: un coup n&apos;a pas abouti</translation>
    </message>
    <message>
        <source>Демонстрация: %1</source>
        <extracomment>%1: the move, in the hint&apos;s words (&quot;положи восьмёрку треф на девятку червей&quot;)</extracomment>
        <translation>Démonstration&#xa0;: %1</translation>
    </message>
    <message>
        <source>Демонстрация выиграла партию</source>
        <translation>La démonstration a gagné la partie</translation>
    </message>
    <message>
        <source>Демонстрация остановлена</source>
        <translation>La démonstration a été arrêtée</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Новая игра</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Рестарт</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Таблица чемпионов</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refaire</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Можно ли выиграть?</source>
        <translation>Encore gagnable&#xa0;?</translation>
    </message>
    <message>
        <source>Демонстрация</source>
        <translation>Démonstration</translation>
    </message>
    <message>
        <source>Разбор партии</source>
        <translation>Analyse de la partie</translation>
    </message>
    <message>
        <source>Продолжать начатую игру</source>
        <translation>Reprendre la partie en cours</translation>
    </message>
    <message>
        <source>Убирать собранные масти</source>
        <translation>Ranger les suites complètes</translation>
    </message>
    <message>
        <source>Анимация</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Карты по размеру окна</source>
        <translation>Cartes à la taille de la fenêtre</translation>
    </message>
    <message>
        <source>Выбрать игру...</source>
        <translation>Choisir une partie...</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Card saver</source>
        <translation>Économiseur de cartes</translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation>Réglages...</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Выход !!!</source>
        <translation>Quitter&#xa0;!!!</translation>
    </message>
    <message>
        <source>Решатель смотрит на все карты, и на закрытые тоже</source>
        <translation>Le solveur voit toutes les cartes, même celles face cachée</translation>
    </message>
    <message>
        <source>Компьютер играет сам, видя только открытые карты; любая клавиша его остановит</source>
        <translation>L&apos;ordinateur joue seul et ne voit que les cartes visibles&#xa0;; n&apos;importe quelle touche l&apos;arrête</translation>
    </message>
    <message>
        <source>Только цвет</source>
        <translation>Couleur unie</translation>
    </message>
    <message>
        <source>Фон    %1</source>
        <translation>Image %1</translation>
    </message>
    <message>
        <source>Градиент</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Радуга</source>
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Картинка</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Масти новой игры</source>
        <translation>Couleurs de la prochaine partie</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>Une couleur</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Deux couleurs</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Quatre couleurs</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>---Нет---</source>
        <translation>---Aucun---</translation>
    </message>
    <message>
        <source>Фон 1</source>
        <translation>Image 1</translation>
    </message>
    <message>
        <source>Фон 2</source>
        <translation>Image 2</translation>
    </message>
    <message>
        <source>Фон 3</source>
        <translation>Image 3</translation>
    </message>
    <message>
        <source>Фон 4</source>
        <translation>Image 4</translation>
    </message>
    <message>
        <source>Фон 5</source>
        <translation>Image 5</translation>
    </message>
    <message>
        <source>Фон 6</source>
        <translation>Image 6</translation>
    </message>
    <message>
        <source>Фон 7</source>
        <translation>Image 7</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Restart game</source>
        <translation>Recommencer la partie</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Undo (U)</source>
        <translation>Annuler (U)</translation>
    </message>
    <message>
        <source>Redo (R)</source>
        <translation>Refaire (R)</translation>
    </message>
    <message>
        <source>Подсказка (H)</source>
        <translation>Indice (H)</translation>
    </message>
    <message>
        <source>Номер игры (от %1 до %2):</source>
        <translation>Numéro de partie (de %1 à %2)&#xa0;:</translation>
    </message>
    <message>
        <source>Номер игры — целое число от 1 до 999 999 999.</source>
        <translation>Le numéro de partie est un nombre entier de 1 à 999 999 999.</translation>
    </message>
    <message>
        <source>Выбрать игру</source>
        <translation>Choisir une partie</translation>
    </message>
    <message>
        <source>Ищу выигрышную раскладку...</source>
        <translation>Je cherche une donne gagnable...</translation>
    </message>
    <message>
        <source>Не удалось найти раскладку, которая наверняка сходится. Сдаю обычную.</source>
        <translation>Aucune donne qui réussit à coup sûr n&apos;a été trouvée. Je distribue une donne ordinaire.</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>Comme le système</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Язык игры сменится при следующем её запуске.</source>
        <translation>La langue du jeu changera à son prochain lancement.</translation>
    </message>
    <message>
        <source>Справка не найдена: файла %1 нет.</source>
        <translation>Aide introuvable&#xa0;: le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Не удалось открыть справку: на этом компьютере нет программы, которая показывает страницы HTML.
Справка лежит здесь:
%1</source>
        <translation>Impossible d&apos;ouvrir l&apos;aide&#xa0;: cet ordinateur n&apos;a aucun programme qui affiche les pages HTML.
L&apos;aide se trouve ici&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Moves:%1</source>
        <translation>Coups&#xa0;: %1</translation>
    </message>
    <message>
        <source>Undo moves:%1</source>
        <translation>Annulés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Игра № %1</source>
        <translation>Partie n° %1</translation>
    </message>
    <message numerus="yes">
        <source>Игра № %1, %n масть</source>
        <comment>the deal&apos;s number and its suits</comment>
        <translation>
            <numerusform>Partie n° %1, %n couleur</numerusform>
            <numerusform>Partie n° %1, %n couleurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n масть</source>
        <comment>a loaded game&apos;s suits</comment>
        <translation>
            <numerusform>%n couleur</numerusform>
            <numerusform>%n couleurs</numerusform>
        </translation>
    </message>
    <message>
        <source>Возникает вопрос: Sure ?</source>
        <translation>Une question se pose&#xa0;: Sure&#xa0;?</translation>
    </message>
    <message>
        <source>Эта победа не твоя: партию доигрывал или разбирал компьютер, и в таблицу чемпионов она не идёт</source>
        <translation>Cette victoire n&apos;est pas la tienne&#xa0;: l&apos;ordinateur a fini ou analysé la partie, elle n&apos;entre donc pas au palmarès</translation>
    </message>
    <message>
        <source>В столбец %1 это не положишь</source>
        <translation>Ça ne va pas dans la colonne %1</translation>
    </message>
    <message>
        <source>Файл настроек</source>
        <translation>Le fichier des réglages</translation>
    </message>
    <message>
        <source>Новый масштаб вступит в силу при следующем запуске игры.</source>
        <translation>Le nouveau zoom prendra effet au prochain lancement du jeu.</translation>
    </message>
    <message>
        <source>Масштаб %1 не помещается на этом экране: окно открыто в масштабе %2.</source>
        <translation>Le zoom %1 ne tient pas sur cet écran&#xa0;: la fenêtre est ouverte au zoom %2.</translation>
    </message>
    <message>
        <source>Масштаб %1 не поместится на этом экране: при следующем запуске окно откроется в самом крупном масштабе, какой поместится.</source>
        <translation>Le zoom %1 ne tiendra pas sur cet écran&#xa0;: au prochain lancement, la fenêtre s&apos;ouvrira au plus grand zoom qui tient.</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>%1 — не поместится на этом экране</source>
        <translation>%1 — ne tiendra pas sur cet écran</translation>
    </message>
    <message>
        <source>ru</source>
        <comment>the code of this translation&apos;s language: en, de, pl, zh_CN...</comment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Колода не открылась, карты пока свои. %1</source>
        <translation>Le jeu de cartes ne s&apos;est pas ouvert&#xa0;; pour l&apos;instant, c&apos;est le jeu de cartes intégré. %1</translation>
    </message>
    <message>
        <source>Колода не подошла, карты остаются прежними. %1</source>
        <translation>Ce jeu de cartes ne convient pas&#xa0;; les cartes restent telles qu&apos;elles étaient. %1</translation>
    </message>
    <message>
        <source>Колода</source>
        <translation>Jeu de cartes</translation>
    </message>
    <message>
        <source>Рубашка колоды</source>
        <translation>Dos du jeu de cartes</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Место</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Обнулить</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Закрой</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Список чемпионов — одна масть</source>
        <translation>Palmarès — une couleur</translation>
    </message>
    <message>
        <source>Список чемпионов — две масти</source>
        <translation>Palmarès — deux couleurs</translation>
    </message>
    <message>
        <source>Список чемпионов</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>Файл таблицы чемпионов</source>
        <translation>Le fichier du palmarès</translation>
    </message>
</context>
<context>
    <name>TGameLessons</name>
    <message>
        <source>Разбор партии смотрит на все карты, и на закрытые тоже. После него эта партия уже не будет считаться твоей: в таблицу чемпионов она не попадёт, а в статистике будет считаться невыигранной.

Разобрать партию?</source>
        <translation>L&apos;analyse de la partie voit toutes les cartes, même celles face cachée. Ensuite, cette partie ne comptera plus comme la tienne&#xa0;: elle n&apos;entrera pas au palmarès, et les statistiques la compteront comme non gagnée.

Analyser la partie&#xa0;?</translation>
    </message>
    <message>
        <source>Стол перед ходом %1. Отмеченный ход проиграл партию: сыграй иначе</source>
        <translation>La table avant le coup %1. Le coup marqué a perdu la partie&#xa0;: joue autrement</translation>
    </message>
    <message>
        <source>Стол перед ходом %1: отсюда партию ещё можно выиграть</source>
        <translation>La table avant le coup %1&#xa0;: d&apos;ici, la partie peut encore être gagnée</translation>
    </message>
    <message>
        <source>Вернуться и сыграть иначе</source>
        <translation>Revenir et jouer autrement</translation>
    </message>
    <message>
        <source>Показать выигрыш</source>
        <translation>Montrer la solution</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TGameStatistics</name>
    <message>
        <source>Файл статистики</source>
        <translation>Le fichier des statistiques</translation>
    </message>
</context>
<context>
    <name>THint</name>
    <message>
        <source>Дай подумать...</source>
        <translation>Laisse-moi réfléchir...</translation>
    </message>
    <message numerus="yes">
        <source>Совет: положи %3 в пустой столбец %2</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>Indice&#xa0;: mets %3 dans la colonne vide %2</numerusform>
            <numerusform>Indice&#xa0;: mets %3 dans la colonne vide %2 (%n cartes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Совет: положи %3 на %4</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>Indice&#xa0;: mets %3 sur %4</numerusform>
            <numerusform>Indice&#xa0;: mets %3 sur %4 (%n cartes)</numerusform>
        </translation>
    </message>
    <message>
        <source>Совет: убери собранные %2 из столбца %1</source>
        <translation>Indice&#xa0;: retire de la colonne %1 la suite complète de %2</translation>
    </message>
    <message>
        <source>Совет: сдай новый ряд</source>
        <translation>Indice&#xa0;: distribue une nouvelle rangée</translation>
    </message>
    <message>
        <source>Полезных ходов больше не осталось</source>
        <translation>Plus aucun coup utile</translation>
    </message>
    <message numerus="yes">
        <source>положи %3 в пустой столбец %2</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>mettre %3 dans la colonne vide %2</numerusform>
            <numerusform>mettre %3 dans la colonne vide %2 (%n cartes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>положи %3 на %4</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>mettre %3 sur %4</numerusform>
            <numerusform>mettre %3 sur %4 (%n cartes)</numerusform>
        </translation>
    </message>
    <message>
        <source>убери собранные %2 из столбца %1</source>
        <translation>retirer de la colonne %1 la suite complète de %2</translation>
    </message>
    <message>
        <source>сдай новый ряд</source>
        <translation>distribuer une nouvelle rangée</translation>
    </message>
</context>
<context>
    <name>TKeptGameFile</name>
    <message>
        <source>Файл начатой партии</source>
        <translation>Le fichier de la partie en cours</translation>
    </message>
    <message>
        <source>Игра уже открыта в %1 окнах: партия этого окна не будет сохранена до следующего запуска.</source>
        <translation>Le jeu est déjà ouvert dans %1 fenêtres&#xa0;: la partie de cette fenêtre ne sera pas conservée pour le prochain lancement.</translation>
    </message>
</context>
<context>
    <name>TRubDlg</name>
    <message>
        <source>Яркость:%1</source>
        <translation>Luminosité %1</translation>
    </message>
    <message>
        <source>Настроечки</source>
        <translation>Petits réglages</translation>
    </message>
    <message>
        <source>Рубашка</source>
        <translation>Dos des cartes</translation>
    </message>
    <message>
        <source>Мои слова </source>
        <translation>Mes mots </translation>
    </message>
    <message>
        <source>Вопрос при рестарте</source>
        <translation>Confirmer la relance</translation>
    </message>
    <message>
        <source>Только выигрышные
раскладки</source>
        <translation>Donnes gagnables
seulement</translation>
    </message>
    <message>
        <source>Цвет стола</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Выбор</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Радуга</source>
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <source> Градиент </source>
        <translation> Dégradé </translation>
    </message>
    <message>
        <source>Верх</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Низ</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Библиотека картинок</source>
        <translation>Bibliothèque d&apos;images</translation>
    </message>
    <message>
        <source>Подключить</source>
        <translation>Brancher</translation>
    </message>
    <message>
        <source>Масти</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>Une couleur</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Deux couleurs</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Quatre couleurs</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Уйди</source>
        <translation>Va-t&apos;en</translation>
    </message>
    <message>
        <source>Не показывать это окно перед новой игрой</source>
        <translation>Ne pas afficher cette fenêtre avant une nouvelle partie</translation>
    </message>
    <message>
        <source>Pictures library (dtop*.dll)</source>
        <translation>Bibliothèque d&apos;images (dtop*.dll)</translation>
    </message>
    <message>
        <source>Библиотека должна находиться в папке программы</source>
        <translation>La bibliothèque doit se trouver dans le dossier du programme</translation>
    </message>
    <message>
        <source>Колода</source>
        <translation>Jeu de cartes</translation>
    </message>
    <message>
        <source>Рубашка колоды</source>
        <translation>Dos du jeu de cartes</translation>
    </message>
    <message>
        <source>%1 (не найдена)</source>
        <translation>%1 (introuvable)</translation>
    </message>
</context>
<context>
    <name>TSavedGames</name>
    <message>
        <source>Save current game</source>
        <translation>Enregistrer la partie en cours</translation>
    </message>
    <message>
        <source>Open saved game</source>
        <translation>Ouvrir une partie enregistrée</translation>
    </message>
    <message>
        <source>Tarlen solitare (*.SOL)</source>
        <translation>Parties Tarlen (*.SOL)</translation>
    </message>
    <message>
        <source>Tarlen Solitare (*.SOL)</source>
        <translation>Parties Tarlen (*.SOL)</translation>
    </message>
    <message>
        <source>В файл партии помещается не больше %1 ходов.</source>
        <translation>Un fichier de partie contient au plus %1 coups.</translation>
    </message>
</context>
<context>
    <name>TStatDlg</name>
    <message>
        <source>Статистика</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Сыграно игр:</source>
        <translation>Parties jouées&#xa0;:</translation>
    </message>
    <message>
        <source>Выиграно:</source>
        <translation>Gagnées&#xa0;:</translation>
    </message>
    <message>
        <source>Процент побед:</source>
        <translation>Taux de victoire&#xa0;:</translation>
    </message>
    <message>
        <source>Побед подряд сейчас:</source>
        <translation>Série en cours&#xa0;:</translation>
    </message>
    <message>
        <source>Больше всего побед подряд:</source>
        <translation>Meilleure série&#xa0;:</translation>
    </message>
    <message>
        <source>Одна масть</source>
        <translation>Une couleur</translation>
    </message>
    <message>
        <source>Две масти</source>
        <translation>Deux couleurs</translation>
    </message>
    <message>
        <source>Четыре масти</source>
        <translation>Quatre couleurs</translation>
    </message>
</context>
<context>
    <name>TWinCheck</name>
    <message>
        <source>Считаю ходы...</source>
        <translation>Je compte les coups...</translation>
    </message>
    <message>
        <source>Эту партию ещё можно выиграть</source>
        <translation>Cette partie peut encore être gagnée</translation>
    </message>
    <message>
        <source>Эту партию уже не выиграть</source>
        <translation>Cette partie ne peut plus être gagnée</translation>
    </message>
    <message>
        <source>Не знаю: поиск не успел</source>
        <translation>Je ne sais pas&#xa0;: la recherche a manqué de temps</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>стол</source>
        <translation>table</translation>
    </message>
</context>
</TS>
