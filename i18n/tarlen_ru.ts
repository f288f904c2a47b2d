<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>Speech</name>
    <message numerus="yes">
        <source>Это можно покласть в %n стопоку</source>
        <translation>
            <numerusform>Это можно покласть в %n стопоку</numerusform>
            <numerusform>Это можно покласть в %n стопки</numerusform>
            <numerusform>Это можно покласть в %n стопок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n место ждет это</source>
        <translation>
            <numerusform>%n место ждет это</numerusform>
            <numerusform>%n места ждут этого</numerusform>
            <numerusform>%n мест ждут этого</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Можно положить. (%n место)</source>
        <translation>
            <numerusform>Можно положить. (%n место)</numerusform>
            <numerusform>Можно положить. (%n места)</numerusform>
            <numerusform>Можно положить. (%n мест)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Имеется %n место для этой пачки</source>
        <translation>
            <numerusform>Имеется %n место для этой пачки</numerusform>
            <numerusform>Имеется %n места для этой пачки</numerusform>
            <numerusform>Имеется %n мест для этой пачки</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message numerus="yes">
        <source>колода: %n раздача</source>
        <comment>rows left to deal</comment>
        <translation>
            <numerusform>колода: %n раздача</numerusform>
            <numerusform>колода: %n раздачи</numerusform>
            <numerusform>колода: %n раздач</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n карта</source>
        <comment>cards in the stock</comment>
        <translation>
            <numerusform>%n карта</numerusform>
            <numerusform>%n карты</numerusform>
            <numerusform>%n карт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n закрытая</source>
        <comment>face-down cards in a column</comment>
        <translation>
            <numerusform>%n закрытая</numerusform>
            <numerusform>%n закрытые</numerusform>
            <numerusform>%n закрытых</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message numerus="yes">
        <source>Игра № %1, %n масть</source>
        <comment>the deal&apos;s number and its suits</comment>
        <translation>
            <numerusform>Игра № %1, %n масть</numerusform>
            <numerusform>Игра № %1, %n масти</numerusform>
            <numerusform>Игра № %1, %n мастей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n масть</source>
        <comment>a loaded game&apos;s suits</comment>
        <translation>
            <numerusform>%n масть</numerusform>
            <numerusform>%n масти</numerusform>
            <numerusform>%n мастей</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>THint</name>
    <message numerus="yes">
        <source>Совет: положи %3 в пустой столбец %2</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>Совет: положи %3 в пустой столбец %2</numerusform>
            <numerusform>Совет: положи %3 в пустой столбец %2 (%n карты)</numerusform>
            <numerusform>Совет: положи %3 в пустой столбец %2 (%n карт)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Совет: положи %3 на %4</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>Совет: положи %3 на %4</numerusform>
            <numerusform>Совет: положи %3 на %4 (%n карты)</numerusform>
            <numerusform>Совет: положи %3 на %4 (%n карт)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>положи %3 в пустой столбец %2</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>положи %3 в пустой столбец %2</numerusform>
            <numerusform>положи %3 в пустой столбец %2 (%n карты)</numerusform>
            <numerusform>положи %3 в пустой столбец %2 (%n карт)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>положи %3 на %4</source>
        <comment>%n: the cards that move</comment>
        <translation>
            <numerusform>положи %3 на %4</numerusform>
            <numerusform>положи %3 на %4 (%n карты)</numerusform>
            <numerusform>положи %3 на %4 (%n карт)</numerusform>
        </translation>
    </message>
</context>
</TS>
