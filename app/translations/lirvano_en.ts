<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AboutDialog</name>
    <message>
        <source>О программе Lirvano</source>
        <translation>About Lirvano</translation>
    </message>
    <message>
        <source>Пишет целые числа от 1 до 999 999 999 словами на %1 языках.</source>
        <translation>Writes whole numbers from 1 to 999,999,999 out in words in %1 languages.</translation>
    </message>
    <message>
        <source>© 2026 Разработчики Lirvano. Программа распространяется по лицензии MIT.</source>
        <translation>© 2026 the Lirvano developers. Lirvano is free software under the MIT licence.</translation>
    </message>
    <message>
        <source>Не удалось зарегистрировать шрифты: %1. Слова этих языков показаны другим шрифтом и могут читаться неверно.</source>
        <translation>These fonts could not be registered: %1. The words of their languages are shown in another font and may not read right.</translation>
    </message>
    <message>
        <source>Шрифты строк %1 построены из DejaVu Sans: © 2003 Bitstream, Inc., изменения DejaVu переданы в общественное достояние; лицензия Bitstream Vera.</source>
        <translation>The fonts of %1 are made from DejaVu Sans: © 2003 Bitstream, Inc., DejaVu changes in the public domain; Bitstream Vera licence.</translation>
    </message>
    <message>
        <source>Иероглифы шрифтов строк %1 взяты из Droid Sans Fallback: © 2006–2010 Google Corp., лицензия Apache 2.0.</source>
        <translation>The kanji of the %1 font come from Droid Sans Fallback: © 2006–2010 Google Corp., Apache License 2.0.</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <translation>%1 and %2</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>русский</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>датский</source>
        <translation>Danish</translation>
    </message>
    <message>
        <source>немецкий</source>
        <translation>German</translation>
    </message>
    <message>
        <source>эсперанто</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>французский</source>
        <translation>French</translation>
    </message>
    <message>
        <source>греческий</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>итальянский</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>японский</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>японский пр.</source>
        <translation>Japanese (romaji)</translation>
    </message>
    <message>
        <source>латинский</source>
        <translation>Latin</translation>
    </message>
    <message>
        <source>голландский</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>нижненемецкий</source>
        <translation>Low German</translation>
    </message>
    <message>
        <source>польский</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>английский</source>
        <translation>English</translation>
    </message>
    <message>
        <source>шведский язык</source>
        <translation>Swedish</translation>
    </message>
    <message>
        <source>лужицкий</source>
        <translation>Sorbian</translation>
    </message>
    <message>
        <source>испанский</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>чешский</source>
        <translation>Czech</translation>
    </message>
    <message>
        <source>турецкий</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>венгерский</source>
        <translation>Hungarian</translation>
    </message>
    <message>
        <source>язык ООН</source>
        <translation>Digit syllables</translation>
    </message>
    <message>
        <source>немецкий &quot;21&quot;</source>
        <translation>German &quot;21&quot;</translation>
    </message>
    <message>
        <source>клингон</source>
        <translation>Klingon</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>от</source>
        <translation>from</translation>
    </message>
    <message>
        <source> до</source>
        <translation> to</translation>
    </message>
    <message>
        <source>Пожалуйста, обратите внимание: Верхний предел составляет 1 миллиард, максимальное число 25000 слов в объявлении.</source>
        <translation>Please note: the upper limit is 1 billion, and at most 25000 numbers are listed at a time.</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Выберите язык</source>
        <translation>Choose a language</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Копировать всё</source>
        <translation>Copy all</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About Lirvano</translation>
    </message>
    <message>
        <source>Числа цифрами</source>
        <translation>Numbers in digits</translation>
    </message>
    <message>
        <source>Числа прописью</source>
        <translation>Numbers in words</translation>
    </message>
    <message>
        <source>Время выполнения</source>
        <translation>The run’s time</translation>
    </message>
    <message>
        <source>Время выполнения: %1</source>
        <translation>The run’s time: %1</translation>
    </message>
</context>
<context>
    <name>SaveRun</name>
    <message>
        <source>Сохранение</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл «%1»:
%2</source>
        <translation>Could not save the file “%1”:
%2</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Текстовые файлы (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
</TS>
