<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>browser_capture</name>
    <message>
        <source>Could not read the browser capture %1: %2</source>
        <extracomment>%1 is a file; %2 the reason.</extracomment>
        <translation>Не удалось прочитать снимок браузера %1: %2</translation>
    </message>
    <message>
        <source>Could not open the browser capture %1: %2</source>
        <extracomment>%1 is a file; %2 the reason.</extracomment>
        <translation>Не удалось открыть снимок браузера %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it is empty. Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Файл %1 не является снимком браузера (файлом HAR): он пуст. Сохраните сетевой трафик вкладки командой браузера «Save all as HAR» или «Export HAR».</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it is not JSON. Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Файл %1 не является снимком браузера (файлом HAR): это не JSON. Сохраните сетевой трафик вкладки командой браузера «Save all as HAR» или «Export HAR».</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it ends before its list of entries. Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Файл %1 не является снимком браузера (файлом HAR): он обрывается до списка записей. Сохраните сетевой трафик вкладки командой браузера «Save all as HAR» или «Export HAR».</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it has no list of entries (log.entries). Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Файл %1 не является снимком браузера (файлом HAR): в нём нет списка записей (log.entries). Сохраните сетевой трафик вкладки командой браузера «Save all as HAR» или «Export HAR».</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>&quot;%1&quot; stands where a HASHTAG goes, and a hashtag cannot begin with &quot;-&quot;</source>
        <extracomment>A usage error; %1 is what was typed. HASHTAG names the argument, as the usage text does.</extracomment>
        <translation>«%1» стоит на месте аргумента HASHTAG, а хештег не может начинаться с «-»</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot; (a hashtag cannot begin with &quot;-&quot;)</source>
        <extracomment>A usage error; %1 is what was typed.</extracomment>
        <translation>неизвестный параметр «%1» (хештег не может начинаться с «-»)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>A usage error; %1 is an option, such as --kind.</extracomment>
        <translation>для %1 нужно указать значение</translation>
    </message>
    <message>
        <source>--service-url must not hold a user name or password</source>
        <translation>--service-url не должен содержать имя пользователя или пароль</translation>
    </message>
    <message>
        <source>--kind takes pictures or videos, not &quot;%1&quot;</source>
        <extracomment>A usage error; %1 is what was typed. &quot;pictures&quot; and &quot;videos&quot; are typed as they stand.</extracomment>
        <translation>--kind принимает значение pictures или videos, а не «%1»</translation>
    </message>
    <message>
        <source>--from-capture needs the path of a capture (a .har file)</source>
        <translation>для --from-capture нужен путь к снимку браузера (файлу .har)</translation>
    </message>
    <message>
        <source>--also takes csv, json or csv,json, not &quot;%1&quot;</source>
        <extracomment>A usage error; %1 is what was typed. &quot;csv&quot; and &quot;json&quot; are typed as they stand.</extracomment>
        <translation>--also принимает значение csv, json или csv,json, а не «%1»</translation>
    </message>
    <message>
        <source>--pause takes a number of seconds from 0 to 3600, not &quot;%1&quot;</source>
        <extracomment>A usage error; %1 is what was typed.</extracomment>
        <translation>--pause принимает число секунд от 0 до 3600, а не «%1»</translation>
    </message>
    <message>
        <source>--verify needs a HASHTAG (or several)</source>
        <translation>для --verify нужен HASHTAG (один или несколько)</translation>
    </message>
    <message>
        <source>--verify checks a folder; it takes no --from-capture</source>
        <translation>--verify проверяет папку и не принимает --from-capture</translation>
    </message>
    <message>
        <source>--any-caption goes with --from-capture</source>
        <translation>--any-caption используется только вместе с --from-capture</translation>
    </message>
    <message>
        <source>give a HASHTAG (or several) and a LIMIT</source>
        <extracomment>A usage error. HASHTAG and LIMIT name the arguments, as the usage text does.</extracomment>
        <translation>укажите HASHTAG (один или несколько) и LIMIT</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved.</source>
        <extracomment>%1 of %n hashtags were collected.</extracomment>
        <translation>
            <numerusform>Сохранено хештегов: %1 из %n.</numerusform>
            <numerusform>Сохранено хештегов: %1 из %n.</numerusform>
            <numerusform>Сохранено хештегов: %1 из %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved; failed: %2.</source>
        <extracomment>%1 of %n hashtags were collected; %2 lists the hashtags that failed.</extracomment>
        <translation>
            <numerusform>Сохранено хештегов: %1 из %n; с ошибкой: %2.</numerusform>
            <numerusform>Сохранено хештегов: %1 из %n; с ошибкой: %2.</numerusform>
            <numerusform>Сохранено хештегов: %1 из %n; с ошибкой: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved; not started or stopped: %2.</source>
        <extracomment>%1 of %n hashtags were collected; %2 were not started or were stopped.</extracomment>
        <translation>
            <numerusform>Сохранено хештегов: %1 из %n; не начаты или остановлены: %2.</numerusform>
            <numerusform>Сохранено хештегов: %1 из %n; не начаты или остановлены: %2.</numerusform>
            <numerusform>Сохранено хештегов: %1 из %n; не начаты или остановлены: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved; failed: %2; not started or stopped: %3.</source>
        <extracomment>%1 of %n hashtags were collected; %2 lists the hashtags that failed; %3 were not started or were stopped.</extracomment>
        <translation>
            <numerusform>Сохранено хештегов: %1 из %n; с ошибкой: %2; не начаты или остановлены: %3.</numerusform>
            <numerusform>Сохранено хештегов: %1 из %n; с ошибкой: %2; не начаты или остановлены: %3.</numerusform>
            <numerusform>Сохранено хештегов: %1 из %n; с ошибкой: %2; не начаты или остановлены: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1 (%2 of %3)</source>
        <extracomment>A progress line: the hashtag %1 is the %2nd of %3 to collect.</extracomment>
        <translation>#%1 (%2 из %3)</translation>
    </message>
    <message>
        <source>The report page: %1</source>
        <extracomment>%1 is the report page&apos;s file.</extracomment>
        <translation>Страница отчёта: %1</translation>
    </message>
</context>
<context>
    <name>folder_lock</name>
    <message>
        <source>Another Tagharvest run is using %1 now, so this one did not start. Wait until that run ends, or stop it, then start this one again.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Папку %1 сейчас использует другой запуск Tagharvest, поэтому этот запуск не начался. Дождитесь окончания того запуска или остановите его, а затем повторите попытку.</translation>
    </message>
    <message>
        <source>The lock file %1 is a link or not a plain file, so this run did not start: Tagharvest follows no link in a hashtag folder. Remove it from the folder, then try again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Файл блокировки %1 является ссылкой или не является обычным файлом, поэтому запуск не начался: Tagharvest не переходит по ссылкам в папке хештега. Удалите его из папки и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>inputs</name>
    <message>
        <source>The download limit must be a whole number, such as 20; &quot;%1&quot; is not.</source>
        <extracomment>%1 is what was typed.</extracomment>
        <translation>Лимит загрузки должен быть целым числом, например 20, а «%1» — не целое число.</translation>
    </message>
    <message>
        <source>A hashtag cannot contain / \ &lt; &gt; : &quot; | ? * or control characters; type the hashtag alone, without them.</source>
        <translation>Хештег не может содержать / \ &lt; &gt; : &quot; | ? * и управляющие символы; введите только сам хештег, без них.</translation>
    </message>
</context>
<context>
    <name>media_downloads</name>
    <message numerus="yes">
        <source>%n file(s): %1 …</source>
        <extracomment>A progress line: %n files being saved at once; %1 is the first one&apos;s name.</extracomment>
        <translation>
            <numerusform>%n файл: %1 …</numerusform>
            <numerusform>%n файла: %1 …</numerusform>
            <numerusform>%n файлов: %1 …</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>media_rows</name>
    <message>
        <source>The service listed the video %1 without its video address, so it cannot be saved.</source>
        <extracomment>%1 is a post&apos;s code.</extracomment>
        <translation>Сервис указал видео %1 без адреса самого видео, поэтому его нельзя сохранить.</translation>
    </message>
</context>
<context>
    <name>outcome</name>
    <message>
        <source>All images scraped and saved to images folder</source>
        <translation>Все изображения собраны и сохранены в папку images</translation>
    </message>
    <message>
        <source>Stopped before any post was saved.</source>
        <translation>Остановлено до того, как была сохранена хотя бы одна публикация.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n post(s) (%2) saved to %1, with their spreadsheet.</source>
        <extracomment>%2 is the number of files, such as &quot;3 files&quot;; %1 is a folder.</extracomment>
        <translation>
            <numerusform>Остановлено: %n публикация (%2) сохранена в папку %1 вместе с таблицей.</numerusform>
            <numerusform>Остановлено: %n публикации (%2) сохранены в папку %1 вместе с таблицей.</numerusform>
            <numerusform>Остановлено: %n публикаций (%2) сохранены в папку %1 вместе с таблицей.</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer ran out of memory during the run. Close other programs and try again.</source>
        <translation>Во время запуска компьютеру не хватило памяти. Закройте другие программы и повторите попытку.</translation>
    </message>
    <message>
        <source>The run failed unexpectedly: %1</source>
        <extracomment>%1 is the program&apos;s own description of the failure, in English.</extracomment>
        <translation>Запуск неожиданно завершился ошибкой: %1</translation>
    </message>
</context>
<context>
    <name>output_folders</name>
    <message>
        <source>the system did not say why.</source>
        <extracomment>Put after &quot;Could not … :&quot; in place of the system&apos;s reason for a failure.</extracomment>
        <translation>система не сообщила причину.</translation>
    </message>
    <message>
        <source>permission denied. Start Tagharvest from a folder that you can write to, such as your Documents folder.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure.</extracomment>
        <translation>отказано в доступе. Запустите Tagharvest из папки, в которую у вас есть право записи, например из папки «Документы».</translation>
    </message>
    <message>
        <source>the path is too long for the system. Use a shorter hashtag, or start Tagharvest from a folder nearer the top of the drive.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure.</extracomment>
        <translation>путь слишком длинный для системы. Используйте более короткий хештег или запустите Tagharvest из папки, расположенной ближе к корню диска.</translation>
    </message>
    <message>
        <source>the disk is full. Check the free disk space, then start again.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure.</extracomment>
        <translation>диск заполнен. Проверьте, сколько свободного места на диске, и начните снова.</translation>
    </message>
    <message>
        <source>%1 is open in another program; close it and start again.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure; %1 is a file&apos;s name.</extracomment>
        <translation>файл %1 открыт в другой программе; закройте его и начните снова.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось открыть %1: %2</translation>
    </message>
    <message>
        <source>Could not lock %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось заблокировать %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось сохранить %1: %2</translation>
    </message>
    <message>
        <source>Could not use %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось использовать %1: %2</translation>
    </message>
    <message>
        <source>Could not replace %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось заменить %1: %2</translation>
    </message>
    <message>
        <source>Could not read the folder %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось прочитать папку %1: %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось создать папку %1: %2</translation>
    </message>
    <message>
        <source>Could not save files in the folder %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось сохранить файлы в папке %1: %2</translation>
    </message>
    <message>
        <source>Could not create a folder in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось создать папку в %1: %2</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось записать таблицу в папку %1: %2</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось записать таблицу %1: %2</translation>
    </message>
    <message>
        <source>Could not replace the spreadsheet %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось заменить таблицу %1: %2</translation>
    </message>
    <message>
        <source>Could not write the CSV file in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось записать файл CSV в папку %1: %2</translation>
    </message>
    <message>
        <source>Could not write the CSV file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось записать файл CSV %1: %2</translation>
    </message>
    <message>
        <source>Could not replace the CSV file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось заменить файл CSV %1: %2</translation>
    </message>
    <message>
        <source>Could not write the JSON file in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось записать файл JSON в папку %1: %2</translation>
    </message>
    <message>
        <source>Could not write the JSON file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось записать файл JSON %1: %2</translation>
    </message>
    <message>
        <source>Could not replace the JSON file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось заменить файл JSON %1: %2</translation>
    </message>
    <message>
        <source>Could not write the checksum manifest in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось записать манифест контрольных сумм в папку %1: %2</translation>
    </message>
    <message>
        <source>Could not write the checksum manifest %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось записать манифест контрольных сумм %1: %2</translation>
    </message>
    <message>
        <source>Could not replace the checksum manifest %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось заменить манифест контрольных сумм %1: %2</translation>
    </message>
    <message>
        <source>Could not write the report page in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось записать страницу отчёта в папку %1: %2</translation>
    </message>
    <message>
        <source>Could not write the report page %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось записать страницу отчёта %1: %2</translation>
    </message>
    <message>
        <source>Could not replace the report page %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Не удалось заменить страницу отчёта %1: %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: a file has that name. Move or rename that file, then start again.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Не удалось создать папку %1: так уже называется файл. Переместите или переименуйте этот файл, затем начните снова.</translation>
    </message>
    <message>
        <source>Could not find your Documents folder: the system did not say where it is. Start Tagharvest from a folder that you can write to.</source>
        <translation>Не удалось найти папку «Документы»: система не сообщила, где она находится. Запустите Tagharvest из папки, в которую у вас есть право записи.</translation>
    </message>
    <message>
        <source>Could not replace %1: a folder has that name. Move or rename that folder, then start again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Не удалось заменить %1: так называется папка. Переместите или переименуйте эту папку, затем начните снова.</translation>
    </message>
    <message>
        <source>Could not use the collection record %1: a folder has that name. Move or rename that folder, then start again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Не удалось использовать реестр коллекции %1: так называется папка. Переместите или переименуйте эту папку, затем начните снова.</translation>
    </message>
</context>
<context>
    <name>post_filters</name>
    <message>
        <source>The from date &quot;%1&quot; is not a day written as YYYY-MM-DD, such as 2026-01-31.</source>
        <translation>Начальная дата «%1» записана не в формате ГГГГ-ММ-ДД (например, 2026-01-31).</translation>
    </message>
    <message>
        <source>The until date &quot;%1&quot; is not a day written as YYYY-MM-DD, such as 2026-01-31.</source>
        <translation>Конечная дата «%1» записана не в формате ГГГГ-ММ-ДД (например, 2026-01-31).</translation>
    </message>
    <message>
        <source>The from date &quot;%1&quot; is outside the days that posts have: give a day from %2 to %3.</source>
        <translation>Начальная дата «%1» лежит вне возможного диапазона дат публикаций: укажите день с %2 по %3.</translation>
    </message>
    <message>
        <source>The until date &quot;%1&quot; is outside the days that posts have: give a day from %2 to %3.</source>
        <translation>Конечная дата «%1» лежит вне возможного диапазона дат публикаций: укажите день с %2 по %3.</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <extracomment>An option of a run, shown in a list of the options set. %1 and %2 are days, such as 2026-01-31.</extracomment>
        <translation>с %1 по %2</translation>
    </message>
    <message>
        <source>from %1</source>
        <extracomment>An option of a run, shown in a list of the options set. %1 is a day, such as 2026-01-31.</extracomment>
        <translation>с %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <extracomment>An option of a run, shown in a list of the options set. %1 is a day, such as 2026-01-31.</extracomment>
        <translation>по %1</translation>
    </message>
    <message>
        <source>The date range begins after it ends: from %1 to %2. Swap the two dates.</source>
        <extracomment>%1 and %2 are days, such as 2026-01-31.</extracomment>
        <translation>Диапазон дат начинается позже, чем заканчивается: с %1 по %2. Поменяйте даты местами.</translation>
    </message>
</context>
<context>
    <name>record_file</name>
    <message>
        <source>Move it out of the folder or rename it; the next run starts a new record and keeps the files there.</source>
        <translation>Переместите его из папки или переименуйте; следующий запуск начнёт новый реестр и оставит файлы в папке.</translation>
    </message>
    <message>
        <source>The file %1 is not a Tagharvest collection record, so nothing was checked. Move it out of the folder, then try again.</source>
        <translation>Файл %1 не является реестром коллекции Tagharvest, поэтому ничего не проверено. Переместите его из папки и повторите попытку.</translation>
    </message>
    <message>
        <source>The file %1 is not a Tagharvest collection record, so nothing was collected. Move it out of the folder, then try again.</source>
        <translation>Файл %1 не является реестром коллекции Tagharvest, поэтому ничего не собрано. Переместите его из папки и повторите попытку.</translation>
    </message>
    <message>
        <source>The collection record %1 was written by a newer version of Tagharvest, so nothing was checked. Check this hashtag with that version.</source>
        <translation>Реестр коллекции %1 записан более новой версией Tagharvest, поэтому ничего не проверено. Проверяйте этот хештег в той версии.</translation>
    </message>
    <message>
        <source>The collection record %1 was written by a newer version of Tagharvest, so nothing was collected. Collect this hashtag with that version.</source>
        <translation>Реестр коллекции %1 записан более новой версией Tagharvest, поэтому ничего не собрано. Собирайте этот хештег в той версии.</translation>
    </message>
    <message>
        <source>The collection record %1 holds tables, views or triggers that Tagharvest did not put there, so nothing was checked: it may have been changed by another program. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>Реестр коллекции %1 содержит таблицы, представления или триггеры, которые Tagharvest туда не добавлял, поэтому ничего не проверено: возможно, его изменила другая программа. %2</translation>
    </message>
    <message>
        <source>The collection record %1 holds tables, views or triggers that Tagharvest did not put there, so nothing was collected: it may have been changed by another program. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>Реестр коллекции %1 содержит таблицы, представления или триггеры, которые Tagharvest туда не добавлял, поэтому ничего не собрано: возможно, его изменила другая программа. %2</translation>
    </message>
    <message>
        <source>The collection record %1 belongs to #%2, not to #%3: it was copied from that hashtag&apos;s folder, so nothing was checked. %4</source>
        <extracomment>%1 is a file; %2 and %3 are hashtags; %4 says what to do with the file.</extracomment>
        <translation>Реестр коллекции %1 относится к #%2, а не к #%3: он скопирован из папки того хештега, поэтому ничего не проверено. %4</translation>
    </message>
    <message>
        <source>The collection record %1 belongs to #%2, not to #%3: it was copied from that hashtag&apos;s folder, so nothing was collected. %4</source>
        <extracomment>%1 is a file; %2 and %3 are hashtags; %4 says what to do with the file.</extracomment>
        <translation>Реестр коллекции %1 относится к #%2, а не к #%3: он скопирован из папки того хештега, поэтому ничего не собрано. %4</translation>
    </message>
    <message>
        <source>The collection record %1 is a link to another file, so nothing was checked: Tagharvest follows no link in a hashtag folder. Remove the link from the folder, then try again.</source>
        <translation>Реестр коллекции %1 является ссылкой на другой файл, поэтому ничего не проверено: Tagharvest не переходит по ссылкам в папке хештега. Удалите ссылку из папки и повторите попытку.</translation>
    </message>
    <message>
        <source>The collection record %1 is a link to another file, so nothing was collected: Tagharvest follows no link in a hashtag folder. Remove the link from the folder, then try again.</source>
        <translation>Реестр коллекции %1 является ссылкой на другой файл, поэтому ничего не собрано: Tagharvest не переходит по ссылкам в папке хештега. Удалите ссылку из папки и повторите попытку.</translation>
    </message>
    <message>
        <source>The collection record %1 cannot be written, so nothing was checked. Make the file writable (on Windows: its Properties, clear Read-only), then try again.</source>
        <translation>Реестр коллекции %1 недоступен для записи, поэтому ничего не проверено. Разрешите запись в файл (в Windows: «Свойства» файла, снимите флажок «Только чтение») и повторите попытку.</translation>
    </message>
    <message>
        <source>The collection record %1 cannot be written, so nothing was collected. Make the file writable (on Windows: its Properties, clear Read-only), then try again.</source>
        <translation>Реестр коллекции %1 недоступен для записи, поэтому ничего не собрано. Разрешите запись в файл (в Windows: «Свойства» файла, снимите флажок «Только чтение») и повторите попытку.</translation>
    </message>
    <message>
        <source>The collection record %1 is damaged, so nothing was checked. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>Реестр коллекции %1 повреждён, поэтому ничего не проверено. %2</translation>
    </message>
    <message>
        <source>The collection record %1 is damaged, so nothing was collected. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>Реестр коллекции %1 повреждён, поэтому ничего не собрано. %2</translation>
    </message>
    <message>
        <source>Could not write the collection record %1: the disk is full. Free some space, then try again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Не удалось записать реестр коллекции %1: диск заполнен. Освободите место и повторите попытку.</translation>
    </message>
    <message>
        <source>The collection record %1 holds a change that a stopped run left unfinished, so nothing was checked. Start a run of this hashtag where its folder can be written (it finishes the change), then try again.</source>
        <translation>Реестр коллекции %1 содержит изменение, которое остановленный запуск не завершил, поэтому ничего не проверено. Запустите сбор этого хештега там, где его папка доступна для записи (запуск завершит изменение), затем повторите попытку.</translation>
    </message>
    <message>
        <source>The collection record %1 holds a change that a stopped run left unfinished, so nothing was collected. Start a run of this hashtag where its folder can be written (it finishes the change), then try again.</source>
        <translation>Реестр коллекции %1 содержит изменение, которое остановленный запуск не завершил, поэтому ничего не собрано. Запустите сбор этого хештега там, где его папка доступна для записи (запуск завершит изменение), затем повторите попытку.</translation>
    </message>
    <message>
        <source>The collection record %1 is held by another program, which is writing to it, so nothing was checked. Close that program (a database viewer, a backup or sync tool), then try again.</source>
        <translation>Реестр коллекции %1 занят другой программой, которая в него записывает, поэтому ничего не проверено. Закройте эту программу (просмотрщик баз данных, программу резервного копирования или синхронизации) и повторите попытку.</translation>
    </message>
    <message>
        <source>The collection record %1 is held by another program, which is writing to it, so nothing was collected. Close that program (a database viewer, a backup or sync tool), then try again.</source>
        <translation>Реестр коллекции %1 занят другой программой, которая в него записывает, поэтому ничего не собрано. Закройте эту программу (просмотрщик баз данных, программу резервного копирования или синхронизации) и повторите попытку.</translation>
    </message>
    <message>
        <source>Could not use the collection record %1: %2. Check that the folder can be written to, then try again.</source>
        <extracomment>%1 is a file; %2 the database&apos;s own words for the failure, in English.</extracomment>
        <translation>Не удалось использовать реестр коллекции %1: %2. Убедитесь, что папка доступна для записи, и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>refusals</name>
    <message>
        <source>You can still collect it from what your own browser received: open the hashtag&apos;s page in your browser, save it as a browser capture (a HAR file) and import that (&quot;Import browser capture…&quot; in the window, --from-capture on the command line; the README says how).</source>
        <translation>Его всё же можно собрать из того, что получил ваш браузер: откройте страницу хештега в браузере, сохраните её как снимок браузера (файл HAR) и импортируйте его («Импорт снимка браузера…» в окне программы, --from-capture в командной строке; подробности в README).</translation>
    </message>
    <message>
        <source>The service has flagged this network and refuses its requests for now. Try again much later, for instance tomorrow.</source>
        <translation>Сервис пометил эту сеть как подозрительную и пока отклоняет её запросы. Повторите попытку гораздо позже, например завтра.</translation>
    </message>
    <message>
        <source>The service shows #%1 only to signed-in users right now. Tagharvest works without an account, so it cannot list this hashtag itself. %2</source>
        <extracomment>%1 is the hashtag; %2 says how to collect it from the browser instead.</extracomment>
        <translation>Сейчас сервис показывает #%1 только пользователям, вошедшим в аккаунт. Tagharvest работает без аккаунта, поэтому не может сам получить ленту этого хештега. %2</translation>
    </message>
    <message>
        <source>The service did not find the hashtag &quot;%1&quot;, or it has retired the interface that Tagharvest uses; the two cannot be told apart. %2</source>
        <extracomment>%1 is the hashtag; %2 says how to collect it from the browser instead.</extracomment>
        <translation>Сервис не нашёл хештег «%1» или отключил интерфейс, которым пользуется Tagharvest; отличить одно от другого невозможно. %2</translation>
    </message>
    <message>
        <source>Cannot reach the service: it keeps failing. Check the connection and try again later.</source>
        <translation>Не удаётся связаться с сервисом: сбои повторяются. Проверьте подключение и повторите попытку позже.</translation>
    </message>
    <message>
        <source>The service answered in a form Tagharvest does not understand.</source>
        <translation>Сервис ответил в формате, который Tagharvest не понимает.</translation>
    </message>
    <message>
        <source>Type a hashtag to search for; it is empty.</source>
        <translation>Введите хештег для поиска: поле пустое.</translation>
    </message>
    <message>
        <source>The service does not know the hashtag &quot;%1&quot;.</source>
        <extracomment>%1 is the hashtag.</extracomment>
        <translation>Сервису неизвестен хештег «%1».</translation>
    </message>
    <message>
        <source>The service asks us to slow down. Try again later, in a few hours.</source>
        <translation>Сервис просит снизить частоту запросов. Повторите попытку позже, через несколько часов.</translation>
    </message>
    <message numerus="yes">
        <source>The service asks us to slow down. Try again in about %n minute(s).</source>
        <translation>
            <numerusform>Сервис просит снизить частоту запросов. Повторите попытку примерно через %n минуту.</numerusform>
            <numerusform>Сервис просит снизить частоту запросов. Повторите попытку примерно через %n минуты.</numerusform>
            <numerusform>Сервис просит снизить частоту запросов. Повторите попытку примерно через %n минут.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot reach the service. Check the connection and try again.</source>
        <translation>Не удаётся связаться с сервисом. Проверьте подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>The secure connection to the service failed (%1); a proxy or firewall that inspects secure connections can cause this. Ask your IT department whether Tagharvest may reach the service.</source>
        <extracomment>%1 is the network library&apos;s own description of the failure, in English.</extracomment>
        <translation>Не удалось установить защищённое соединение с сервисом (%1); причиной может быть прокси-сервер или брандмауэр, проверяющий защищённые соединения. Узнайте в ИТ-отделе, разрешено ли Tagharvest обращаться к сервису.</translation>
    </message>
    <message>
        <source>The proxy server of this network refused to let Tagharvest through: it asks for a sign-in that your Windows account did not satisfy. Ask your IT department to let Tagharvest use the proxy.</source>
        <translation>Прокси-сервер этой сети не пропустил Tagharvest: он требует проверки подлинности, которую ваша учётная запись Windows не прошла. Попросите ИТ-отдел разрешить Tagharvest пользоваться прокси-сервером.</translation>
    </message>
    <message>
        <source>Cannot reach the service; trying again</source>
        <translation>Не удаётся связаться с сервисом; повторная попытка</translation>
    </message>
    <message>
        <source>The connection failed; trying again</source>
        <translation>Сбой соединения; повторная попытка</translation>
    </message>
    <message>
        <source>The service asks us to slow down</source>
        <translation>Сервис просит снизить частоту запросов</translation>
    </message>
    <message>
        <source>The service is having trouble; trying again</source>
        <translation>У сервиса неполадки; повторная попытка</translation>
    </message>
    <message>
        <source>The service gave a media address that Tagharvest does not fetch, for %1.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>Для %1 сервис указал адрес медиафайла, с которого Tagharvest не загружает файлы.</translation>
    </message>
    <message>
        <source>The service offered %1 larger than any of its pictures or videos, so it was not saved.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>Сервис предложил файл %1 такого размера, какого не бывает у его изображений и видео, поэтому файл не сохранён.</translation>
    </message>
    <message>
        <source>Could not download %1: the connection failed.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>Не удалось загрузить %1: сбой соединения.</translation>
    </message>
    <message>
        <source>A download failed; trying again</source>
        <translation>Загрузка не удалась; повторная попытка</translation>
    </message>
    <message>
        <source>Could not download %1: too many redirects.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>Не удалось загрузить %1: слишком много перенаправлений.</translation>
    </message>
    <message>
        <source>Could not download %1: the service answered HTTP %2.</source>
        <extracomment>%1 is the name of a file; %2 an HTTP status code, such as 404.</extracomment>
        <translation>Не удалось загрузить %1: сервис ответил HTTP %2.</translation>
    </message>
</context>
<context>
    <name>report_chart</name>
    <message numerus="yes">
        <source>%1: %Ln post(s)</source>
        <translation>
            <numerusform>%1: %Ln публикация</numerusform>
            <numerusform>%1: %Ln публикации</numerusform>
            <numerusform>%1: %Ln публикаций</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln post has no time.</source>
        <extracomment>Said of exactly one post.</extracomment>
        <translation>
            <numerusform>%Ln публикация без отметки времени.</numerusform>
            <numerusform>%Ln публикации без отметки времени.</numerusform>
            <numerusform>%Ln публикаций без отметки времени.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln posts have no time.</source>
        <translation>
            <numerusform>%Ln публикация без отметки времени.</numerusform>
            <numerusform>%Ln публикации без отметки времени.</numerusform>
            <numerusform>%Ln публикаций без отметки времени.</numerusform>
        </translation>
    </message>
    <message>
        <source>No post has a time.</source>
        <translation>Ни у одной публикации нет отметки времени.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln day has posts; the most on one day is %1.</source>
        <extracomment>Said of exactly one day.</extracomment>
        <translation>
            <numerusform>Публикации есть за %Ln день; больше всего за один день — %1.</numerusform>
            <numerusform>Публикации есть за %Ln дня; больше всего за один день — %1.</numerusform>
            <numerusform>Публикации есть за %Ln дней; больше всего за один день — %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days have posts; the most on one day is %1.</source>
        <translation>
            <numerusform>Публикации есть за %Ln день; больше всего за один день — %1.</numerusform>
            <numerusform>Публикации есть за %Ln дня; больше всего за один день — %1.</numerusform>
            <numerusform>Публикации есть за %Ln дней; больше всего за один день — %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Posts per day, %1 to %2</source>
        <translation>Публикации по дням, с %1 по %2</translation>
    </message>
    <message>
        <source>The table beside the chart gives each day&apos;s number.</source>
        <translation>Число публикаций за каждый день — в таблице рядом с диаграммой.</translation>
    </message>
    <message numerus="yes">
        <source>%1 to %2, at most %Ln post(s) a day (UTC)</source>
        <translation>
            <numerusform>С %1 по %2, максимум %Ln публикация в день (UTC)</numerusform>
            <numerusform>С %1 по %2, максимум %Ln публикации в день (UTC)</numerusform>
            <numerusform>С %1 по %2, максимум %Ln публикаций в день (UTC)</numerusform>
        </translation>
    </message>
    <message>
        <source>Posts per day (UTC)</source>
        <translation>Публикации по дням (UTC)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Posts</source>
        <translation>Публикации</translation>
    </message>
</context>
<context>
    <name>report_page</name>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln байт</numerusform>
            <numerusform>%Ln байта</numerusform>
            <numerusform>%Ln байт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.%2 KB</source>
        <comment>a size: %1 its whole kilobytes, %2 its tenths</comment>
        <translation>%1,%2 КБ</translation>
    </message>
    <message>
        <source>%1.%2 MB</source>
        <comment>a size: %1 its whole megabytes, %2 its tenths</comment>
        <translation>%1,%2 МБ</translation>
    </message>
    <message>
        <source>%1.%2 GB</source>
        <comment>a size: %1 its whole gigabytes, %2 its tenths</comment>
        <translation>%1,%2 ГБ</translation>
    </message>
    <message>
        <source>%1.%2 TB</source>
        <comment>a size: %1 its whole terabytes, %2 its tenths</comment>
        <translation>%1,%2 ТБ</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>Нет.</translation>
    </message>
    <message>
        <source>Posts</source>
        <translation>Публикации</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Posted</source>
        <translation>Опубликовано</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>from the first post&apos;s time to the last&apos;s</comment>
        <translation>с %1 по %2</translation>
    </message>
    <message>
        <source>no times known</source>
        <translation>время неизвестно</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Запуски</translation>
    </message>
    <message>
        <source>(not in the folder)</source>
        <translation>(нет в папке)</translation>
    </message>
    <message>
        <source>%1 — %2, %3</source>
        <comment>a file that is the same as others, its post&apos;s owner and shortcode</comment>
        <translation>%1 — %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln file(s) more</source>
        <translation>
            <numerusform>и ещё %Ln файл</numerusform>
            <numerusform>и ещё %Ln файла</numerusform>
            <numerusform>и ещё %Ln файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>No file is the same as another.</source>
        <translation>Одинаковых файлов нет.</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln group(s) of files more</source>
        <translation>
            <numerusform>и ещё %Ln группа файлов</numerusform>
            <numerusform>и ещё %Ln группы файлов</numerusform>
            <numerusform>и ещё %Ln групп файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>a post&apos;s shortcode, its owner, and its files no longer in the folder</comment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>Every file is in the folder.</source>
        <translation>Все файлы есть в папке.</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln post(s) more</source>
        <translation>
            <numerusform>и ещё %Ln публикация</numerusform>
            <numerusform>и ещё %Ln публикации</numerusform>
            <numerusform>и ещё %Ln публикаций</numerusform>
        </translation>
    </message>
    <message>
        <source>No run is recorded.</source>
        <translation>Записанных запусков нет.</translation>
    </message>
    <message numerus="yes">
        <source>The latest %1 runs of %2; the %Ln earlier run is in the folder&apos;s record.</source>
        <extracomment>Said of exactly one earlier run.</extracomment>
        <translation>
            <numerusform>Показаны последние %1 запусков из %2; ещё %Ln более ранний запуск есть в реестре папки.</numerusform>
            <numerusform>Показаны последние %1 запусков из %2; ещё %Ln более ранних запуска есть в реестре папки.</numerusform>
            <numerusform>Показаны последние %1 запусков из %2; ещё %Ln более ранних запусков есть в реестре папки.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The latest %1 runs of %2; the %Ln earlier runs are in the folder&apos;s record.</source>
        <translation>
            <numerusform>Показаны последние %1 запусков из %2; ещё %Ln более ранний запуск есть в реестре папки.</numerusform>
            <numerusform>Показаны последние %1 запусков из %2; ещё %Ln более ранних запуска есть в реестре папки.</numerusform>
            <numerusform>Показаны последние %1 запусков из %2; ещё %Ln более ранних запусков есть в реестре папки.</numerusform>
        </translation>
    </message>
    <message>
        <source>Began (UTC)</source>
        <translation>Начало (UTC)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>New posts</source>
        <translation>Новые публикации</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>Posts from</source>
        <translation>Источник публикаций</translation>
    </message>
    <message>
        <source>none</source>
        <comment>a run&apos;s options when it had none</comment>
        <translation>нет</translation>
    </message>
    <message>
        <source>the service&apos;s listing</source>
        <comment>where a run&apos;s posts came from</comment>
        <translation>лента сервиса</translation>
    </message>
    <message>
        <source>The contact sheet shows the first %1 posts of %2, as many as a page a browser can open holds; the spreadsheet lists them all.</source>
        <translation>На листе миниатюр показаны первые публикации: %1 из %2 — столько, сколько вмещает страница, которую браузер в состоянии открыть; в таблице перечислены все.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln caption is cut here to their first %1 bytes, so that the page stays small enough to open quickly; the caption filter searches those, and the spreadsheet has every caption whole.</source>
        <extracomment>Said of exactly one caption.</extracomment>
        <translation>
            <numerusform>%Ln подпись здесь обрезана до первых %1 байт, чтобы страница оставалась небольшой и открывалась быстро; фильтр по подписи ищет в этих частях, а в таблице все подписи полные.</numerusform>
            <numerusform>%Ln подписи здесь обрезаны до первых %1 байт, чтобы страница оставалась небольшой и открывалась быстро; фильтр по подписи ищет в этих частях, а в таблице все подписи полные.</numerusform>
            <numerusform>%Ln подписей здесь обрезаны до первых %1 байт, чтобы страница оставалась небольшой и открывалась быстро; фильтр по подписи ищет в этих частях, а в таблице все подписи полные.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln captions are cut here to their first %1 bytes, so that the page stays small enough to open quickly; the caption filter searches those, and the spreadsheet has every caption whole.</source>
        <translation>
            <numerusform>%Ln подпись здесь обрезана до первых %1 байт, чтобы страница оставалась небольшой и открывалась быстро; фильтр по подписи ищет в этих частях, а в таблице все подписи полные.</numerusform>
            <numerusform>%Ln подписи здесь обрезаны до первых %1 байт, чтобы страница оставалась небольшой и открывалась быстро; фильтр по подписи ищет в этих частях, а в таблице все подписи полные.</numerusform>
            <numerusform>%Ln подписей здесь обрезаны до первых %1 байт, чтобы страница оставалась небольшой и открывалась быстро; фильтр по подписи ищет в этих частях, а в таблице все подписи полные.</numerusform>
        </translation>
    </message>
    <message>
        <source>Contact sheet</source>
        <translation>Лист миниатюр</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Фильтры</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>of file: pictures or videos</comment>
        <translation>Тип</translation>
    </message>
    <message>
        <source>any</source>
        <comment>kind of file</comment>
        <translation>любой</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>изображения</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>видео</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Хештег</translation>
    </message>
    <message>
        <source>From</source>
        <comment>the first day a filter lets through</comment>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <comment>the last day a filter lets through</comment>
        <translation>По</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>the filters</comment>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Arrow keys left and right, or Page Up and Page Down, turn the pages.</source>
        <translation>Страницы листаются клавишами со стрелками влево и вправо или клавишами Page Up и Page Down.</translation>
    </message>
    <message>
        <source>Not in the folder</source>
        <comment>a tile whose file is no longer in the folder</comment>
        <translation>Нет в папке</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Воспроизвести видео</translation>
    </message>
    <message>
        <source>Play %1</source>
        <comment>the play button&apos;s label for a screen reader; %1 the video&apos;s file name</comment>
        <translation>Воспроизвести %1</translation>
    </message>
    <message>
        <source>(no owner)</source>
        <translation>(без автора)</translation>
    </message>
    <message>
        <source>from a browser capture</source>
        <comment>where a post came from</comment>
        <translation>из снимка браузера</translation>
    </message>
    <message>
        <source>listed by the service</source>
        <comment>where a post came from</comment>
        <translation>из ленты сервиса</translation>
    </message>
    <message>
        <source>file</source>
        <comment>a tile&apos;s link to its file</comment>
        <translation>файл</translation>
    </message>
    <message>
        <source>post</source>
        <comment>a tile&apos;s link to its post on the service</comment>
        <translation>публикация</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>your time: %1</source>
        <comment>a time in the reader&apos;s own time zone, beside the UTC one</comment>
        <translation>ваше время: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) shown of %1</source>
        <translation>
            <numerusform>Показан %Ln файл из %1</numerusform>
            <numerusform>Показано %Ln файла из %1</numerusform>
            <numerusform>Показано %Ln файлов из %1</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1 — Tagharvest report</source>
        <comment>the page&apos;s title; %1 the hashtag</comment>
        <translation>#%1 — отчёт Tagharvest</translation>
    </message>
    <message>
        <source>Written %1 from the folder&apos;s record.</source>
        <comment>%1 the time it was written</comment>
        <translation>Отчёт составлен %1 по реестру папки.</translation>
    </message>
    <message>
        <source>Posts per day</source>
        <translation>Публикации по дням</translation>
    </message>
    <message>
        <source>Hashtags that come with #%1</source>
        <translation>Хештеги, которые встречаются вместе с #%1</translation>
    </message>
    <message>
        <source>Owners who post most</source>
        <translation>Авторы с наибольшим числом публикаций</translation>
    </message>
    <message>
        <source>Files that are the same file</source>
        <translation>Одинаковые файлы</translation>
    </message>
    <message>
        <source>Posts whose files are no longer in the folder</source>
        <translation>Публикации, файлов которых больше нет в папке</translation>
    </message>
</context>
<context>
    <name>run_context</name>
    <message>
        <source>found #%1</source>
        <extracomment>A progress line: the service knows the hashtag %1.</extracomment>
        <translation>найден #%1</translation>
    </message>
    <message>
        <source>post %1: %2</source>
        <extracomment>A progress line: %1 is the post&apos;s number in the run, %2 its code.</extracomment>
        <translation>публикация %1: %2</translation>
    </message>
    <message>
        <source>post %1 of %2: %3</source>
        <extracomment>A progress line: post %1 of at most %2 is taken; %3 is its code.</extracomment>
        <translation>публикация %1 из %2: %3</translation>
    </message>
    <message>
        <source>%1: waiting %2 s</source>
        <extracomment>A progress line: %1 says why the run waits, %2 how many seconds.</extracomment>
        <translation>%1: ожидание %2 с</translation>
    </message>
</context>
<context>
    <name>scheduler</name>
    <message>
        <source>The service address holds a user name or password; Tagharvest never signs in, so give the address without them.</source>
        <translation>Адрес сервиса содержит имя пользователя или пароль; Tagharvest никогда не входит в аккаунт, поэтому укажите адрес без них.</translation>
    </message>
    <message>
        <source>The service address &quot;%1&quot; is not an http or https address.</source>
        <extracomment>%1 is the address that was given.</extracomment>
        <translation>Адрес сервиса «%1» не является адресом http или https.</translation>
    </message>
    <message>
        <source>Pausing between requests, as a person would</source>
        <translation>Пауза между запросами, как у человека</translation>
    </message>
</context>
<context>
    <name>scrape</name>
    <message>
        <source>The download limit cannot be negative; type 0 or more.</source>
        <translation>Лимит загрузки не может быть отрицательным; введите 0 или больше.</translation>
    </message>
    <message numerus="yes">
        <source>Going on where the last run stopped, passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>Продолжение с места, где остановился прошлый запуск; пропускается %n уже собранная публикация.</numerusform>
            <numerusform>Продолжение с места, где остановился прошлый запуск; пропускаются %n уже собранные публикации.</numerusform>
            <numerusform>Продолжение с места, где остановился прошлый запуск; пропускаются %n уже собранных публикаций.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The service no longer takes the place where the last run stopped, so the listing starts from the top, passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>Сервис больше не принимает место, где остановился прошлый запуск, поэтому лента читается с начала; пропускается %n уже собранная публикация.</numerusform>
            <numerusform>Сервис больше не принимает место, где остановился прошлый запуск, поэтому лента читается с начала; пропускаются %n уже собранные публикации.</numerusform>
            <numerusform>Сервис больше не принимает место, где остановился прошлый запуск, поэтому лента читается с начала; пропускаются %n уже собранных публикаций.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The last run stopped under other settings (service address, kind or days), so the listing starts from the top, passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>Прошлый запуск остановился при других настройках (адрес сервиса, тип или дни), поэтому лента читается с начала; пропускается %n уже собранная публикация.</numerusform>
            <numerusform>Прошлый запуск остановился при других настройках (адрес сервиса, тип или дни), поэтому лента читается с начала; пропускаются %n уже собранные публикации.</numerusform>
            <numerusform>Прошлый запуск остановился при других настройках (адрес сервиса, тип или дни), поэтому лента читается с начала; пропускаются %n уже собранных публикаций.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only new posts: passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>Только новые публикации: пропускается %n уже собранная публикация.</numerusform>
            <numerusform>Только новые публикации: пропускаются %n уже собранные публикации.</numerusform>
            <numerusform>Только новые публикации: пропускаются %n уже собранных публикаций.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The capture %1 ends in the middle, as if its saving was cut short: the %n entries that were whole were read.</source>
        <extracomment>%1 is a file; %n the entries of the capture that were read whole.</extracomment>
        <translation>
            <numerusform>Снимок %1 обрывается на середине, как будто его сохранение было прервано: прочитана %n целая запись.</numerusform>
            <numerusform>Снимок %1 обрывается на середине, как будто его сохранение было прервано: прочитаны %n целые записи.</numerusform>
            <numerusform>Снимок %1 обрывается на середине, как будто его сохранение было прервано: прочитано %n целых записей.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The capture holds %n post(s).</source>
        <translation>
            <numerusform>Снимок содержит %n публикацию.</numerusform>
            <numerusform>Снимок содержит %n публикации.</numerusform>
            <numerusform>Снимок содержит %n публикаций.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The captures hold %n post(s) in all.</source>
        <translation>
            <numerusform>Всего в снимках %n публикация.</numerusform>
            <numerusform>Всего в снимках %n публикации.</numerusform>
            <numerusform>Всего в снимках %n публикаций.</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture %1 holds the service&apos;s sign-in or checkpoint page and no answer with posts: the browser was not showing the hashtag. Open the hashtag&apos;s page in your browser, scroll through it, then save the capture again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Снимок %1 содержит страницу входа или проверки сервиса и ни одного ответа с публикациями: браузер не показывал хештег. Откройте страницу хештега в браузере, прокрутите её, затем сохраните снимок снова.</translation>
    </message>
    <message>
        <source>The browser did not keep the bodies of the service&apos;s answers in %1: Chrome and Edge keep about 200 MB of them and drop the oldest, and Firefox cuts each at 1 MB unless devtools.netmonitor.responseBodyLimit is raised. Save a shorter capture (in Firefox, raise the limit first) and import it.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Браузер не сохранил в %1 тела ответов сервиса: Chrome и Edge хранят их в объёме около 200 МБ, отбрасывая самые старые, а Firefox обрезает каждое тело до 1 МБ, если не увеличить devtools.netmonitor.responseBodyLimit. Сохраните снимок покороче (в Firefox сначала увеличьте этот предел) и импортируйте его.</translation>
    </message>
    <message>
        <source>The capture %1 holds no answer of the service: it was saved from another tab, or the developer tools were opened after the page. Open the developer tools first, then the hashtag&apos;s page, scroll, and save the capture again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Снимок %1 не содержит ни одного ответа сервиса: он сохранён из другой вкладки, или инструменты разработчика были открыты после страницы. Сначала откройте инструменты разработчика, затем страницу хештега, прокрутите её и сохраните снимок снова.</translation>
    </message>
    <message numerus="yes">
        <source>The capture %1 holds %n answers of the service (%2) but no post in them: the service may have changed the form of its answers. The log names every answer seen; please report them.</source>
        <extracomment>%1 is a file; %2 the addresses of the first answers, as the service names them.</extracomment>
        <translation>
            <numerusform>Снимок %1 содержит %n ответ сервиса (%2), но в нём нет ни одной публикации: возможно, сервис изменил формат своих ответов. В журнале перечислены все полученные ответы; пожалуйста, сообщите о них.</numerusform>
            <numerusform>Снимок %1 содержит %n ответа сервиса (%2), но в них нет ни одной публикации: возможно, сервис изменил формат своих ответов. В журнале перечислены все полученные ответы; пожалуйста, сообщите о них.</numerusform>
            <numerusform>Снимок %1 содержит %n ответов сервиса (%2), но в них нет ни одной публикации: возможно, сервис изменил формат своих ответов. В журнале перечислены все полученные ответы; пожалуйста, сообщите о них.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n post in the capture does not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of one post; the sentence for more has its own text.</extracomment>
        <translation>
            <numerusform>%n публикация в снимке не содержит #%1 в подписи; параметр «любая подпись» (--any-caption) включает и такие публикации.</numerusform>
            <numerusform>%n публикации в снимке не содержат #%1 в подписи; параметр «любая подпись» (--any-caption) включает и такие публикации.</numerusform>
            <numerusform>%n публикаций в снимке не содержат #%1 в подписи; параметр «любая подпись» (--any-caption) включает и такие публикации.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n posts in the capture do not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of more than one post.</extracomment>
        <translation>
            <numerusform>%n публикация в снимке не содержит #%1 в подписи; параметр «любая подпись» (--any-caption) включает и такие публикации.</numerusform>
            <numerusform>%n публикации в снимке не содержат #%1 в подписи; параметр «любая подпись» (--any-caption) включает и такие публикации.</numerusform>
            <numerusform>%n публикаций в снимке не содержат #%1 в подписи; параметр «любая подпись» (--any-caption) включает и такие публикации.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n post in the captures does not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of one post; the sentence for more has its own text.</extracomment>
        <translation>
            <numerusform>%n публикация в снимках не содержит #%1 в подписи; параметр «любая подпись» (--any-caption) включает и такие публикации.</numerusform>
            <numerusform>%n публикации в снимках не содержат #%1 в подписи; параметр «любая подпись» (--any-caption) включает и такие публикации.</numerusform>
            <numerusform>%n публикаций в снимках не содержат #%1 в подписи; параметр «любая подпись» (--any-caption) включает и такие публикации.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n posts in the captures do not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of more than one post.</extracomment>
        <translation>
            <numerusform>%n публикация в снимках не содержит #%1 в подписи; параметр «любая подпись» (--any-caption) включает и такие публикации.</numerusform>
            <numerusform>%n публикации в снимках не содержат #%1 в подписи; параметр «любая подпись» (--any-caption) включает и такие публикации.</numerusform>
            <numerusform>%n публикаций в снимках не содержат #%1 в подписи; параметр «любая подпись» (--any-caption) включает и такие публикации.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not saved: %n file(s) whose addresses had expired, and their posts. Save a fresh capture in your browser and import it right after.</source>
        <translation>
            <numerusform>Не сохранены: %n файл с истёкшим адресом, а также публикации таких файлов. Сохраните в браузере новый снимок и сразу импортируйте его.</numerusform>
            <numerusform>Не сохранены: %n файла с истёкшими адресами, а также публикации этих файлов. Сохраните в браузере новый снимок и сразу импортируйте его.</numerusform>
            <numerusform>Не сохранены: %n файлов с истёкшими адресами, а также публикации этих файлов. Сохраните в браузере новый снимок и сразу импортируйте его.</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture %1 holds your browser&apos;s cookies, which can sign in as you: Tagharvest read none of them. Delete the file now that it is imported.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Снимок %1 содержит файлы cookie вашего браузера, с помощью которых можно войти от вашего имени: Tagharvest не прочитал ни одного из них. Теперь, когда файл импортирован, удалите его.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking: the last %n post(s) of the listing were all outside the dates from %1 to %2.</source>
        <extracomment>%1 and %2 are days, such as 2026-01-31.</extracomment>
        <translation>
            <numerusform>Поиск остановлен: последняя %n публикация ленты оказалась вне выбранных дат (с %1 по %2).</numerusform>
            <numerusform>Поиск остановлен: все последние %n публикации ленты оказались вне выбранных дат (с %1 по %2).</numerusform>
            <numerusform>Поиск остановлен: все последние %n публикаций ленты оказались вне выбранных дат (с %1 по %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking: the last %n post(s) of the listing were all outside the dates from %1.</source>
        <extracomment>%1 is a day, such as 2026-01-31.</extracomment>
        <translation>
            <numerusform>Поиск остановлен: последняя %n публикация ленты оказалась вне выбранных дат (с %1).</numerusform>
            <numerusform>Поиск остановлен: все последние %n публикации ленты оказались вне выбранных дат (с %1).</numerusform>
            <numerusform>Поиск остановлен: все последние %n публикаций ленты оказались вне выбранных дат (с %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking: the last %n post(s) of the listing were all outside the dates until %1.</source>
        <extracomment>%1 is a day, such as 2026-01-31.</extracomment>
        <translation>
            <numerusform>Поиск остановлен: последняя %n публикация ленты оказалась вне выбранных дат (по %1).</numerusform>
            <numerusform>Поиск остановлен: все последние %n публикации ленты оказались вне выбранных дат (по %1).</numerusform>
            <numerusform>Поиск остановлен: все последние %n публикаций ленты оказались вне выбранных дат (по %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every media address of the posts to take had expired (%n file(s)): the service signs its addresses for some days, videos for less. Save a fresh capture in your browser and import it right after.</source>
        <translation>
            <numerusform>Истёк срок действия всех адресов медиафайлов нужных публикаций (%n файл): сервис подписывает адреса на несколько дней, а адреса видео — на меньший срок. Сохраните в браузере новый снимок и сразу импортируйте его.</numerusform>
            <numerusform>Истёк срок действия всех адресов медиафайлов нужных публикаций (%n файла): сервис подписывает адреса на несколько дней, а адреса видео — на меньший срок. Сохраните в браузере новый снимок и сразу импортируйте его.</numerusform>
            <numerusform>Истёк срок действия всех адресов медиафайлов нужных публикаций (%n файлов): сервис подписывает адреса на несколько дней, а адреса видео — на меньший срок. Сохраните в браузере новый снимок и сразу импортируйте его.</numerusform>
        </translation>
    </message>
    <message>
        <source>only new posts</source>
        <translation>только новые публикации</translation>
    </message>
    <message>
        <source>only pictures</source>
        <translation>только изображения</translation>
    </message>
    <message>
        <source>only videos</source>
        <translation>только видео</translation>
    </message>
    <message>
        <source>also CSV and JSON</source>
        <translation>также CSV и JSON</translation>
    </message>
    <message>
        <source>also CSV</source>
        <translation>также CSV</translation>
    </message>
    <message>
        <source>also JSON</source>
        <translation>также JSON</translation>
    </message>
    <message>
        <source>no report page</source>
        <translation>без страницы отчёта</translation>
    </message>
    <message>
        <source>any caption</source>
        <translation>любая подпись</translation>
    </message>
</context>
<context>
    <name>service_answers</name>
    <message>
        <source>The service answered in a form Tagharvest does not understand (%1).</source>
        <extracomment>%1 is what was wrong in the answer, in English: a detail for whoever reads the answer&apos;s fields.</extracomment>
        <translation>Сервис ответил в формате, который Tagharvest не понимает (%1).</translation>
    </message>
    <message>
        <source>The service sent the multi-media post %1 without its &quot;%2&quot; field.</source>
        <extracomment>%1 is a post&apos;s code; %2 the name of a field of the service&apos;s answer.</extracomment>
        <translation>Сервис прислал публикацию %1 из нескольких элементов без поля «%2».</translation>
    </message>
    <message>
        <source>The service sent the multi-media post %1 with a malformed list of items.</source>
        <extracomment>%1 is a post&apos;s code.</extracomment>
        <translation>Сервис прислал публикацию %1 из нескольких элементов с неправильно сформированным списком элементов.</translation>
    </message>
    <message numerus="yes">
        <source>The service sent the multi-media post %1 with %n item(s), more than any post of the service holds (%2).</source>
        <extracomment>%1 is a post&apos;s code; %2 the most items a post of the service holds.</extracomment>
        <translation>
            <numerusform>Сервис прислал публикацию %1 из нескольких элементов с %n элементом — больше, чем бывает в публикациях сервиса (%2).</numerusform>
            <numerusform>Сервис прислал публикацию %1 из нескольких элементов с %n элементами — больше, чем бывает в публикациях сервиса (%2).</numerusform>
            <numerusform>Сервис прислал публикацию %1 из нескольких элементов с %n элементами — больше, чем бывает в публикациях сервиса (%2).</numerusform>
        </translation>
    </message>
    <message>
        <source>The service sent the multi-media post %1 with a malformed address.</source>
        <extracomment>%1 is a post&apos;s code.</extracomment>
        <translation>Сервис прислал публикацию %1 из нескольких элементов с неправильно сформированным адресом.</translation>
    </message>
</context>
<context>
    <name>sheet_and_report</name>
    <message>
        <source>This run&apos;s files are saved in %1, but the spreadsheet there was not replaced, so they are not listed in it. A later run for the same hashtag lists them.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Файлы этого запуска сохранены в папке %1, но таблица там не заменена, поэтому их в ней нет. Следующий запуск для того же хештега внесёт их в таблицу.</translation>
    </message>
</context>
<context>
    <name>spreadsheet</name>
    <message>
        <source>Could not write the spreadsheet %1: %2</source>
        <extracomment>%1 is a file; %2 the spreadsheet library&apos;s own words for the failure, in English.</extracomment>
        <translation>Не удалось записать таблицу %1: %2</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: the folder %2 does not exist.</source>
        <extracomment>%1 is a file; %2 the folder it goes in.</extracomment>
        <translation>Не удалось записать таблицу %1: папка %2 не существует.</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: the file could not be created.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Не удалось записать таблицу %1: не удалось создать файл.</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: the worksheet could not be created.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Не удалось записать таблицу %1: не удалось создать лист.</translation>
    </message>
</context>
<context>
    <name>tagharvest::main_window</name>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Лимит загрузки</translation>
    </message>
    <message>
        <source>Number of images to download</source>
        <translation>Сколько изображений загрузить</translation>
    </message>
    <message>
        <source>Hashtag Term To Search</source>
        <translation>Хештег для поиска</translation>
    </message>
    <message>
        <source>Do not include the #</source>
        <translation>Не вводите знак #</translation>
    </message>
    <message>
        <source>START</source>
        <translation>СТАРТ</translation>
    </message>
    <message>
        <source>Collects the posts of the hashtag, up to the download limit</source>
        <translation>Собирает публикации хештега в пределах лимита загрузки</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Обучение</translation>
    </message>
    <message>
        <source>Opens the training page in your web browser</source>
        <translation>Открывает страницу обучения в браузере</translation>
    </message>
    <message>
        <source>Options…</source>
        <translation>Параметры…</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Only new posts, pictures or videos, a range of days, CSV and JSON files</source>
        <translation>Только новые публикации, изображения или видео, диапазон дат, файлы CSV и JSON</translation>
    </message>
    <message>
        <source>Import browser capture…</source>
        <translation>Импорт снимка браузера…</translation>
    </message>
    <message>
        <source>Import browser capture</source>
        <translation>Импорт снимка браузера</translation>
    </message>
    <message>
        <source>Collects the hashtag from what your own browser received, saved as a HAR file; you can also drop the file on this window</source>
        <translation>Собирает хештег из того, что получил ваш браузер и что сохранено в файле HAR; файл можно также перетащить в это окно</translation>
    </message>
    <message>
        <source>Options set</source>
        <translation>Выбранные параметры</translation>
    </message>
    <message>
        <source>Browser captures (*.har);;All files (*)</source>
        <translation>Снимки браузера (*.har);;Все файлы (*)</translation>
    </message>
    <message>
        <source>

The details of this run are in the log %1.</source>
        <translation>

Подробности об этом запуске — в журнале %1.</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Открыть отчёт</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>

Close the spreadsheet in the other program, then press Retry. Cancel keeps the earlier spreadsheet; this run&apos;s files stay saved.</source>
        <translation>

Закройте таблицу в другой программе и нажмите «Повторить». При нажатии «Отмена» останется прежняя таблица; файлы этого запуска останутся сохранёнными.</translation>
    </message>
</context>
<context>
    <name>tagharvest::options_dialog</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Only posts that this hashtag&apos;s folder does not hold yet</source>
        <translation>Только публикации, которых ещё нет в папке этого хештега</translation>
    </message>
    <message>
        <source>Goes on where the last such run was stopped, and lists the whole collection in the spreadsheet</source>
        <translation>Продолжает с места, где был остановлен последний такой запуск, и вносит в таблицу всю коллекцию</translation>
    </message>
    <message>
        <source>Pictures and videos</source>
        <translation>Изображения и видео</translation>
    </message>
    <message>
        <source>Only pictures</source>
        <translation>Только изображения</translation>
    </message>
    <message>
        <source>Only videos</source>
        <translation>Только видео</translation>
    </message>
    <message>
        <source>A post of several items counts when all its items are of that kind</source>
        <translation>Публикация из нескольких элементов учитывается, только если все её элементы этого типа</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>По</translation>
    </message>
    <message>
        <source>A CSV file for Excel (instagram_data.csv)</source>
        <translation>Файл CSV для Excel (instagram_data.csv)</translation>
    </message>
    <message>
        <source>A JSON file for scripts (instagram_data.json)</source>
        <translation>Файл JSON для скриптов (instagram_data.json)</translation>
    </message>
    <message>
        <source>A report page to open in a browser (tagharvest-report.html)</source>
        <translation>Страница отчёта для браузера (tagharvest-report.html)</translation>
    </message>
    <message>
        <source>Also posts whose caption does not carry the hashtag</source>
        <translation>Также публикации, в подписи которых нет хештега</translation>
    </message>
    <message>
        <source>A browser capture holds whatever the page showed; without this, an import takes only the posts whose caption carries the hashtag</source>
        <translation>Снимок браузера содержит всё, что показывала страница; без этого параметра при импорте берутся только публикации, в подписи которых есть хештег</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Days (UTC):</source>
        <translation>Дни (UTC):</translation>
    </message>
    <message>
        <source>Also write:</source>
        <translation>Также создать:</translation>
    </message>
    <message>
        <source>Imports:</source>
        <translation>Импорт:</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>Tagharvest speaks the chosen language from its next start.</source>
        <translation>Выбранный язык будет применён после перезапуска Tagharvest.</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
</context>
<context>
    <name>tagharvest::progress_view</name>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Stops the run, keeping the posts saved so far</source>
        <translation>Останавливает запуск; уже сохранённые публикации остаются</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>Остановка</translation>
    </message>
    <message>
        <source>Saving posts</source>
        <translation>Сохранение публикаций</translation>
    </message>
    <message>
        <source>Saved %1 of at most %2 posts</source>
        <translation>Сохранено публикаций: %1 (лимит %2)</translation>
    </message>
    <message>
        <source>Saved %1 posts</source>
        <translation>Сохранено публикаций: %1</translation>
    </message>
    <message>
        <source>Spreadsheet written</source>
        <translation>Таблица записана</translation>
    </message>
    <message>
        <source>Looking up #%1</source>
        <translation>Поиск #%1</translation>
    </message>
    <message>
        <source>Found #%1</source>
        <translation>Найден #%1</translation>
    </message>
    <message>
        <source>%1 (%2 s)</source>
        <extracomment>a wait&apos;s reason, then the seconds left: &quot;The service asks us to slow down (42 s)&quot;</extracomment>
        <translation>%1 (%2 с)</translation>
    </message>
</context>
<context>
    <name>verify</name>
    <message>
        <source>There is no collection of #%1 to check in %2: its folder holds no record. Start the check where that run was started.</source>
        <extracomment>%1 is the hashtag; %2 its folder.</extracomment>
        <translation>В папке %2 нет коллекции #%1 для проверки: в ней нет реестра. Начните проверку оттуда же, откуда был начат тот запуск.</translation>
    </message>
    <message>
        <source>changed: %1</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>изменён: %1</translation>
    </message>
    <message>
        <source>missing: %1</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>отсутствует: %1</translation>
    </message>
    <message>
        <source>not in the record: %1</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>нет в реестре: %1</translation>
    </message>
    <message>
        <source>checksum unreadable: %1 (the record holds something else in its place, so it cannot be shown to be as collected)</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>нечитаемая контрольная сумма: %1 (в реестре на её месте что-то другое, поэтому нельзя подтвердить, что файл остался таким, каким был собран)</translation>
    </message>
    <message numerus="yes">
        <source>%n file has no checksum in the record (saved before Tagharvest kept checksums, or found whole in the folder); only whether they are there was checked.</source>
        <extracomment>Said of one file; the sentence for more has its own text.</extracomment>
        <translation>
            <numerusform>%n файл не имеет контрольной суммы в реестре (сохранён до того, как Tagharvest стал хранить контрольные суммы, или найден целым в папке); проверено только его наличие.</numerusform>
            <numerusform>%n файла не имеют контрольной суммы в реестре (сохранены до того, как Tagharvest стал хранить контрольные суммы, или найдены целыми в папке); проверено только их наличие.</numerusform>
            <numerusform>%n файлов не имеют контрольной суммы в реестре (сохранены до того, как Tagharvest стал хранить контрольные суммы, или найдены целыми в папке); проверено только их наличие.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files have no checksum in the record (saved before Tagharvest kept checksums, or found whole in the folder); only whether they are there was checked.</source>
        <extracomment>Said of more than one file.</extracomment>
        <translation>
            <numerusform>%n файл не имеет контрольной суммы в реестре (сохранён до того, как Tagharvest стал хранить контрольные суммы, или найден целым в папке); проверено только его наличие.</numerusform>
            <numerusform>%n файла не имеют контрольной суммы в реестре (сохранены до того, как Tagharvest стал хранить контрольные суммы, или найдены целыми в папке); проверено только их наличие.</numerusform>
            <numerusform>%n файлов не имеют контрольной суммы в реестре (сохранены до того, как Tagharvest стал хранить контрольные суммы, или найдены целыми в папке); проверено только их наличие.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>#%1: %n file(s) as collected, in %2.</source>
        <extracomment>%1 is the hashtag; %2 its folder.</extracomment>
        <translation>
            <numerusform>#%1: %n файл в папке %2 не изменился с момента сбора.</numerusform>
            <numerusform>#%1: %n файла в папке %2 не изменились с момента сбора.</numerusform>
            <numerusform>#%1: %n файлов в папке %2 не изменились с момента сбора.</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1 does not match its record in %2: %3 changed, %4 missing, %5 not in the record.</source>
        <extracomment>%1 is the hashtag; %2 its folder; %3, %4 and %5 numbers of files.</extracomment>
        <translation>#%1 не соответствует своему реестру в папке %2: изменено — %3, отсутствует — %4, нет в реестре — %5.</translation>
    </message>
    <message>
        <source>#%1 does not match its record in %2: %3 changed, %4 missing, %5 not in the record, %6 with a checksum unreadable.</source>
        <extracomment>%1 is the hashtag; %2 its folder; %3 to %6 numbers of files.</extracomment>
        <translation>#%1 не соответствует своему реестру в папке %2: изменено — %3, отсутствует — %4, нет в реестре — %5, с нечитаемой контрольной суммой — %6.</translation>
    </message>
</context>
</TS>
