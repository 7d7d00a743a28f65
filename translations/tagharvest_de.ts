<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>browser_capture</name>
    <message>
        <source>Could not read the browser capture %1: %2</source>
        <extracomment>%1 is a file; %2 the reason.</extracomment>
        <translation>Der Browser-Mitschnitt %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not open the browser capture %1: %2</source>
        <extracomment>%1 is a file; %2 the reason.</extracomment>
        <translation>Der Browser-Mitschnitt %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it is empty. Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Die Datei %1 ist kein Browser-Mitschnitt (HAR-Datei): Sie ist leer. Speichern Sie den Netzwerkverkehr des Tabs im Browser mit „Save all as HAR“ oder „Export HAR“.</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it is not JSON. Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Die Datei %1 ist kein Browser-Mitschnitt (HAR-Datei): Sie ist nicht im JSON-Format. Speichern Sie den Netzwerkverkehr des Tabs im Browser mit „Save all as HAR“ oder „Export HAR“.</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it ends before its list of entries. Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Die Datei %1 ist kein Browser-Mitschnitt (HAR-Datei): Sie endet vor ihrer Liste der Einträge. Speichern Sie den Netzwerkverkehr des Tabs im Browser mit „Save all as HAR“ oder „Export HAR“.</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it has no list of entries (log.entries). Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Die Datei %1 ist kein Browser-Mitschnitt (HAR-Datei): Sie enthält keine Liste der Einträge (log.entries). Speichern Sie den Netzwerkverkehr des Tabs im Browser mit „Save all as HAR“ oder „Export HAR“.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>&quot;%1&quot; stands where a HASHTAG goes, and a hashtag cannot begin with &quot;-&quot;</source>
        <extracomment>A usage error; %1 is what was typed. HASHTAG names the argument, as the usage text does.</extracomment>
        <translation>„%1“ steht dort, wo ein HASHTAG hingehört, und ein Hashtag kann nicht mit „-“ beginnen</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot; (a hashtag cannot begin with &quot;-&quot;)</source>
        <extracomment>A usage error; %1 is what was typed.</extracomment>
        <translation>unbekannte Option „%1“ (ein Hashtag kann nicht mit „-“ beginnen)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>A usage error; %1 is an option, such as --kind.</extracomment>
        <translation>%1 erwartet einen Wert</translation>
    </message>
    <message>
        <source>--service-url must not hold a user name or password</source>
        <translation>--service-url darf keinen Benutzernamen und kein Passwort enthalten</translation>
    </message>
    <message>
        <source>--kind takes pictures or videos, not &quot;%1&quot;</source>
        <extracomment>A usage error; %1 is what was typed. &quot;pictures&quot; and &quot;videos&quot; are typed as they stand.</extracomment>
        <translation>--kind erwartet pictures oder videos, nicht „%1“</translation>
    </message>
    <message>
        <source>--from-capture needs the path of a capture (a .har file)</source>
        <translation>--from-capture erwartet den Pfad eines Mitschnitts (einer .har-Datei)</translation>
    </message>
    <message>
        <source>--also takes csv, json or csv,json, not &quot;%1&quot;</source>
        <extracomment>A usage error; %1 is what was typed. &quot;csv&quot; and &quot;json&quot; are typed as they stand.</extracomment>
        <translation>--also erwartet csv, json oder csv,json, nicht „%1“</translation>
    </message>
    <message>
        <source>--pause takes a number of seconds from 0 to 3600, not &quot;%1&quot;</source>
        <extracomment>A usage error; %1 is what was typed.</extracomment>
        <translation>--pause erwartet eine Anzahl Sekunden von 0 bis 3600, nicht „%1“</translation>
    </message>
    <message>
        <source>--verify needs a HASHTAG (or several)</source>
        <translation>--verify erwartet einen HASHTAG (oder mehrere)</translation>
    </message>
    <message>
        <source>--verify checks a folder; it takes no --from-capture</source>
        <translation>--verify prüft einen Ordner; --from-capture ist dabei nicht möglich</translation>
    </message>
    <message>
        <source>--any-caption goes with --from-capture</source>
        <translation>--any-caption ist nur zusammen mit --from-capture möglich</translation>
    </message>
    <message>
        <source>give a HASHTAG (or several) and a LIMIT</source>
        <extracomment>A usage error. HASHTAG and LIMIT name the arguments, as the usage text does.</extracomment>
        <translation>geben Sie einen HASHTAG (oder mehrere) und ein LIMIT an</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved.</source>
        <extracomment>%1 of %n hashtags were collected.</extracomment>
        <translation>
            <numerusform>%1 von %n Hashtag gespeichert.</numerusform>
            <numerusform>%1 von %n Hashtags gespeichert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved; failed: %2.</source>
        <extracomment>%1 of %n hashtags were collected; %2 lists the hashtags that failed.</extracomment>
        <translation>
            <numerusform>%1 von %n Hashtag gespeichert; fehlgeschlagen: %2.</numerusform>
            <numerusform>%1 von %n Hashtags gespeichert; fehlgeschlagen: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved; not started or stopped: %2.</source>
        <extracomment>%1 of %n hashtags were collected; %2 were not started or were stopped.</extracomment>
        <translation>
            <numerusform>%1 von %n Hashtag gespeichert; nicht begonnen oder angehalten: %2.</numerusform>
            <numerusform>%1 von %n Hashtags gespeichert; nicht begonnen oder angehalten: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved; failed: %2; not started or stopped: %3.</source>
        <extracomment>%1 of %n hashtags were collected; %2 lists the hashtags that failed; %3 were not started or were stopped.</extracomment>
        <translation>
            <numerusform>%1 von %n Hashtag gespeichert; fehlgeschlagen: %2; nicht begonnen oder angehalten: %3.</numerusform>
            <numerusform>%1 von %n Hashtags gespeichert; fehlgeschlagen: %2; nicht begonnen oder angehalten: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1 (%2 of %3)</source>
        <extracomment>A progress line: the hashtag %1 is the %2nd of %3 to collect.</extracomment>
        <translation>#%1 (%2 von %3)</translation>
    </message>
    <message>
        <source>The report page: %1</source>
        <extracomment>%1 is the report page&apos;s file.</extracomment>
        <translation>Die Berichtsseite: %1</translation>
    </message>
</context>
<context>
    <name>folder_lock</name>
    <message>
        <source>Another Tagharvest run is using %1 now, so this one did not start. Wait until that run ends, or stop it, then start this one again.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Ein anderer Tagharvest-Durchlauf verwendet gerade %1, daher wurde dieser nicht gestartet. Warten Sie, bis jener Durchlauf endet, oder halten Sie ihn an, und starten Sie diesen dann erneut.</translation>
    </message>
    <message>
        <source>The lock file %1 is a link or not a plain file, so this run did not start: Tagharvest follows no link in a hashtag folder. Remove it from the folder, then try again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Die Sperrdatei %1 ist eine Verknüpfung oder keine gewöhnliche Datei, daher wurde dieser Durchlauf nicht gestartet: Tagharvest folgt keiner Verknüpfung in einem Hashtag-Ordner. Entfernen Sie sie aus dem Ordner und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>inputs</name>
    <message>
        <source>The download limit must be a whole number, such as 20; &quot;%1&quot; is not.</source>
        <extracomment>%1 is what was typed.</extracomment>
        <translation>Das Download-Limit muss eine ganze Zahl sein, etwa 20; „%1“ ist keine.</translation>
    </message>
    <message>
        <source>A hashtag cannot contain / \ &lt; &gt; : &quot; | ? * or control characters; type the hashtag alone, without them.</source>
        <translation>Ein Hashtag darf weder / \ &lt; &gt; : &quot; | ? * noch Steuerzeichen enthalten; geben Sie den Hashtag allein ein, ohne diese Zeichen.</translation>
    </message>
</context>
<context>
    <name>media_downloads</name>
    <message numerus="yes">
        <source>%n file(s): %1 …</source>
        <extracomment>A progress line: %n files being saved at once; %1 is the first one&apos;s name.</extracomment>
        <translation>
            <numerusform>%n Datei: %1 …</numerusform>
            <numerusform>%n Dateien: %1 …</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>media_rows</name>
    <message>
        <source>The service listed the video %1 without its video address, so it cannot be saved.</source>
        <extracomment>%1 is a post&apos;s code.</extracomment>
        <translation>Der Dienst hat das Video %1 ohne seine Videoadresse aufgeführt, daher kann es nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>outcome</name>
    <message>
        <source>All images scraped and saved to images folder</source>
        <translation>Alle Bilder gesammelt und im Ordner images gespeichert</translation>
    </message>
    <message>
        <source>Stopped before any post was saved.</source>
        <translation>Angehalten, bevor ein Beitrag gespeichert wurde.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n post(s) (%2) saved to %1, with their spreadsheet.</source>
        <extracomment>%2 is the number of files, such as &quot;3 files&quot;; %1 is a folder.</extracomment>
        <translation>
            <numerusform>Angehalten: %n Beitrag (%2) in %1 gespeichert, samt der zugehörigen Tabelle.</numerusform>
            <numerusform>Angehalten: %n Beiträge (%2) in %1 gespeichert, samt der zugehörigen Tabelle.</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer ran out of memory during the run. Close other programs and try again.</source>
        <translation>Dem Computer ist während des Durchlaufs der Arbeitsspeicher ausgegangen. Schließen Sie andere Programme und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The run failed unexpectedly: %1</source>
        <extracomment>%1 is the program&apos;s own description of the failure, in English.</extracomment>
        <translation>Der Durchlauf ist unerwartet fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>output_folders</name>
    <message>
        <source>the system did not say why.</source>
        <extracomment>Put after &quot;Could not … :&quot; in place of the system&apos;s reason for a failure.</extracomment>
        <translation>Das System hat keinen Grund genannt.</translation>
    </message>
    <message>
        <source>permission denied. Start Tagharvest from a folder that you can write to, such as your Documents folder.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure.</extracomment>
        <translation>Zugriff verweigert. Starten Sie Tagharvest aus einem Ordner, in den Sie schreiben dürfen, etwa aus Ihrem Ordner „Dokumente“.</translation>
    </message>
    <message>
        <source>the path is too long for the system. Use a shorter hashtag, or start Tagharvest from a folder nearer the top of the drive.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure.</extracomment>
        <translation>Der Pfad ist für das System zu lang. Verwenden Sie einen kürzeren Hashtag, oder starten Sie Tagharvest aus einem Ordner, der näher an der obersten Ebene des Laufwerks liegt.</translation>
    </message>
    <message>
        <source>the disk is full. Check the free disk space, then start again.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure.</extracomment>
        <translation>Der Datenträger ist voll. Prüfen Sie den freien Speicherplatz und starten Sie dann erneut.</translation>
    </message>
    <message>
        <source>%1 is open in another program; close it and start again.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure; %1 is a file&apos;s name.</extracomment>
        <translation>%1 ist in einem anderen Programm geöffnet; schließen Sie die Datei dort und starten Sie erneut.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Could not lock %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 konnte nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Could not use %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 konnte nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>Could not replace %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 konnte nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>Could not read the folder %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Der Ordner %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Der Ordner %1 konnte nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Could not save files in the folder %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Im Ordner %1 konnten keine Dateien gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Could not create a folder in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>In %1 konnte kein Ordner erstellt werden: %2</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Die Tabelle konnte nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Die Tabelle %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not replace the spreadsheet %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Die Tabelle %1 konnte nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>Could not write the CSV file in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Die CSV-Datei konnte nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not write the CSV file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Die CSV-Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not replace the CSV file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Die CSV-Datei %1 konnte nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>Could not write the JSON file in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Die JSON-Datei konnte nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not write the JSON file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Die JSON-Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not replace the JSON file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Die JSON-Datei %1 konnte nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>Could not write the checksum manifest in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Das Prüfsummen-Manifest konnte nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not write the checksum manifest %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Das Prüfsummen-Manifest %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not replace the checksum manifest %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Das Prüfsummen-Manifest %1 konnte nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>Could not write the report page in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Die Berichtsseite konnte nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not write the report page %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Die Berichtsseite %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not replace the report page %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Die Berichtsseite %1 konnte nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: a file has that name. Move or rename that file, then start again.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Der Ordner %1 konnte nicht erstellt werden: Eine Datei trägt diesen Namen. Verschieben Sie diese Datei oder benennen Sie sie um, und starten Sie dann erneut.</translation>
    </message>
    <message>
        <source>Could not find your Documents folder: the system did not say where it is. Start Tagharvest from a folder that you can write to.</source>
        <translation>Ihr Ordner „Dokumente“ wurde nicht gefunden: Das System hat nicht angegeben, wo er liegt. Starten Sie Tagharvest aus einem Ordner, in den Sie schreiben dürfen.</translation>
    </message>
    <message>
        <source>Could not replace %1: a folder has that name. Move or rename that folder, then start again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>%1 konnte nicht ersetzt werden: Ein Ordner trägt diesen Namen. Verschieben Sie diesen Ordner oder benennen Sie ihn um, und starten Sie dann erneut.</translation>
    </message>
    <message>
        <source>Could not use the collection record %1: a folder has that name. Move or rename that folder, then start again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Das Sammlungsprotokoll %1 konnte nicht verwendet werden: Ein Ordner trägt diesen Namen. Verschieben Sie diesen Ordner oder benennen Sie ihn um, und starten Sie dann erneut.</translation>
    </message>
</context>
<context>
    <name>post_filters</name>
    <message>
        <source>The from date &quot;%1&quot; is not a day written as YYYY-MM-DD, such as 2026-01-31.</source>
        <translation>Das Anfangsdatum „%1“ ist kein Tag in der Form JJJJ-MM-TT, etwa 2026-01-31.</translation>
    </message>
    <message>
        <source>The until date &quot;%1&quot; is not a day written as YYYY-MM-DD, such as 2026-01-31.</source>
        <translation>Das Enddatum „%1“ ist kein Tag in der Form JJJJ-MM-TT, etwa 2026-01-31.</translation>
    </message>
    <message>
        <source>The from date &quot;%1&quot; is outside the days that posts have: give a day from %2 to %3.</source>
        <translation>Das Anfangsdatum „%1“ liegt außerhalb der Tage, die Beiträge haben können: Geben Sie einen Tag von %2 bis %3 an.</translation>
    </message>
    <message>
        <source>The until date &quot;%1&quot; is outside the days that posts have: give a day from %2 to %3.</source>
        <translation>Das Enddatum „%1“ liegt außerhalb der Tage, die Beiträge haben können: Geben Sie einen Tag von %2 bis %3 an.</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <extracomment>An option of a run, shown in a list of the options set. %1 and %2 are days, such as 2026-01-31.</extracomment>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <source>from %1</source>
        <extracomment>An option of a run, shown in a list of the options set. %1 is a day, such as 2026-01-31.</extracomment>
        <translation>ab %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <extracomment>An option of a run, shown in a list of the options set. %1 is a day, such as 2026-01-31.</extracomment>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>The date range begins after it ends: from %1 to %2. Swap the two dates.</source>
        <extracomment>%1 and %2 are days, such as 2026-01-31.</extracomment>
        <translation>Der Zeitraum beginnt erst nach seinem Ende: von %1 bis %2. Vertauschen Sie die beiden Daten.</translation>
    </message>
</context>
<context>
    <name>record_file</name>
    <message>
        <source>Move it out of the folder or rename it; the next run starts a new record and keeps the files there.</source>
        <translation>Verschieben Sie die Datei aus dem Ordner oder benennen Sie sie um; der nächste Durchlauf legt ein neues Sammlungsprotokoll an und behält die Dateien im Ordner.</translation>
    </message>
    <message>
        <source>The file %1 is not a Tagharvest collection record, so nothing was checked. Move it out of the folder, then try again.</source>
        <translation>Die Datei %1 ist kein Sammlungsprotokoll von Tagharvest, daher wurde nichts geprüft. Verschieben Sie sie aus dem Ordner und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The file %1 is not a Tagharvest collection record, so nothing was collected. Move it out of the folder, then try again.</source>
        <translation>Die Datei %1 ist kein Sammlungsprotokoll von Tagharvest, daher wurde nichts gesammelt. Verschieben Sie sie aus dem Ordner und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The collection record %1 was written by a newer version of Tagharvest, so nothing was checked. Check this hashtag with that version.</source>
        <translation>Das Sammlungsprotokoll %1 wurde von einer neueren Version von Tagharvest geschrieben, daher wurde nichts geprüft. Prüfen Sie diesen Hashtag mit jener Version.</translation>
    </message>
    <message>
        <source>The collection record %1 was written by a newer version of Tagharvest, so nothing was collected. Collect this hashtag with that version.</source>
        <translation>Das Sammlungsprotokoll %1 wurde von einer neueren Version von Tagharvest geschrieben, daher wurde nichts gesammelt. Sammeln Sie diesen Hashtag mit jener Version.</translation>
    </message>
    <message>
        <source>The collection record %1 holds tables, views or triggers that Tagharvest did not put there, so nothing was checked: it may have been changed by another program. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>Das Sammlungsprotokoll %1 enthält Tabellen, Sichten oder Trigger, die nicht von Tagharvest stammen, daher wurde nichts geprüft: Es wurde möglicherweise von einem anderen Programm verändert. %2</translation>
    </message>
    <message>
        <source>The collection record %1 holds tables, views or triggers that Tagharvest did not put there, so nothing was collected: it may have been changed by another program. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>Das Sammlungsprotokoll %1 enthält Tabellen, Sichten oder Trigger, die nicht von Tagharvest stammen, daher wurde nichts gesammelt: Es wurde möglicherweise von einem anderen Programm verändert. %2</translation>
    </message>
    <message>
        <source>The collection record %1 belongs to #%2, not to #%3: it was copied from that hashtag&apos;s folder, so nothing was checked. %4</source>
        <extracomment>%1 is a file; %2 and %3 are hashtags; %4 says what to do with the file.</extracomment>
        <translation>Das Sammlungsprotokoll %1 gehört zu #%2, nicht zu #%3: Es wurde aus dem Ordner jenes Hashtags kopiert, daher wurde nichts geprüft. %4</translation>
    </message>
    <message>
        <source>The collection record %1 belongs to #%2, not to #%3: it was copied from that hashtag&apos;s folder, so nothing was collected. %4</source>
        <extracomment>%1 is a file; %2 and %3 are hashtags; %4 says what to do with the file.</extracomment>
        <translation>Das Sammlungsprotokoll %1 gehört zu #%2, nicht zu #%3: Es wurde aus dem Ordner jenes Hashtags kopiert, daher wurde nichts gesammelt. %4</translation>
    </message>
    <message>
        <source>The collection record %1 is a link to another file, so nothing was checked: Tagharvest follows no link in a hashtag folder. Remove the link from the folder, then try again.</source>
        <translation>Das Sammlungsprotokoll %1 ist eine Verknüpfung auf eine andere Datei, daher wurde nichts geprüft: Tagharvest folgt keiner Verknüpfung in einem Hashtag-Ordner. Entfernen Sie die Verknüpfung aus dem Ordner und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The collection record %1 is a link to another file, so nothing was collected: Tagharvest follows no link in a hashtag folder. Remove the link from the folder, then try again.</source>
        <translation>Das Sammlungsprotokoll %1 ist eine Verknüpfung auf eine andere Datei, daher wurde nichts gesammelt: Tagharvest folgt keiner Verknüpfung in einem Hashtag-Ordner. Entfernen Sie die Verknüpfung aus dem Ordner und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The collection record %1 cannot be written, so nothing was checked. Make the file writable (on Windows: its Properties, clear Read-only), then try again.</source>
        <translation>Das Sammlungsprotokoll %1 kann nicht geschrieben werden, daher wurde nichts geprüft. Machen Sie die Datei beschreibbar (unter Windows: in ihren Eigenschaften „Schreibgeschützt“ deaktivieren) und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The collection record %1 cannot be written, so nothing was collected. Make the file writable (on Windows: its Properties, clear Read-only), then try again.</source>
        <translation>Das Sammlungsprotokoll %1 kann nicht geschrieben werden, daher wurde nichts gesammelt. Machen Sie die Datei beschreibbar (unter Windows: in ihren Eigenschaften „Schreibgeschützt“ deaktivieren) und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The collection record %1 is damaged, so nothing was checked. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>Das Sammlungsprotokoll %1 ist beschädigt, daher wurde nichts geprüft. %2</translation>
    </message>
    <message>
        <source>The collection record %1 is damaged, so nothing was collected. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>Das Sammlungsprotokoll %1 ist beschädigt, daher wurde nichts gesammelt. %2</translation>
    </message>
    <message>
        <source>Could not write the collection record %1: the disk is full. Free some space, then try again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Das Sammlungsprotokoll %1 konnte nicht geschrieben werden: Der Datenträger ist voll. Geben Sie Speicherplatz frei und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The collection record %1 holds a change that a stopped run left unfinished, so nothing was checked. Start a run of this hashtag where its folder can be written (it finishes the change), then try again.</source>
        <translation>Das Sammlungsprotokoll %1 enthält eine Änderung, die ein angehaltener Durchlauf nicht abgeschlossen hat, daher wurde nichts geprüft. Starten Sie einen Durchlauf dieses Hashtags dort, wo sein Ordner beschreibbar ist (der Durchlauf schließt die Änderung ab), und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The collection record %1 holds a change that a stopped run left unfinished, so nothing was collected. Start a run of this hashtag where its folder can be written (it finishes the change), then try again.</source>
        <translation>Das Sammlungsprotokoll %1 enthält eine Änderung, die ein angehaltener Durchlauf nicht abgeschlossen hat, daher wurde nichts gesammelt. Starten Sie einen Durchlauf dieses Hashtags dort, wo sein Ordner beschreibbar ist (der Durchlauf schließt die Änderung ab), und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The collection record %1 is held by another program, which is writing to it, so nothing was checked. Close that program (a database viewer, a backup or sync tool), then try again.</source>
        <translation>Das Sammlungsprotokoll %1 ist von einem anderen Programm belegt, das gerade hineinschreibt, daher wurde nichts geprüft. Schließen Sie dieses Programm (etwa einen Datenbankbetrachter oder ein Sicherungs- oder Synchronisierungsprogramm) und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The collection record %1 is held by another program, which is writing to it, so nothing was collected. Close that program (a database viewer, a backup or sync tool), then try again.</source>
        <translation>Das Sammlungsprotokoll %1 ist von einem anderen Programm belegt, das gerade hineinschreibt, daher wurde nichts gesammelt. Schließen Sie dieses Programm (etwa einen Datenbankbetrachter oder ein Sicherungs- oder Synchronisierungsprogramm) und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Could not use the collection record %1: %2. Check that the folder can be written to, then try again.</source>
        <extracomment>%1 is a file; %2 the database&apos;s own words for the failure, in English.</extracomment>
        <translation>Das Sammlungsprotokoll %1 konnte nicht verwendet werden: %2. Prüfen Sie, ob in den Ordner geschrieben werden kann, und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>refusals</name>
    <message>
        <source>You can still collect it from what your own browser received: open the hashtag&apos;s page in your browser, save it as a browser capture (a HAR file) and import that (&quot;Import browser capture…&quot; in the window, --from-capture on the command line; the README says how).</source>
        <translation>Sie können ihn trotzdem aus dem sammeln, was Ihr eigener Browser empfangen hat: Öffnen Sie die Seite des Hashtags in Ihrem Browser, speichern Sie sie als Browser-Mitschnitt (HAR-Datei) und importieren Sie diesen („Browser-Mitschnitt importieren…“ im Fenster, --from-capture in der Befehlszeile; die README-Datei beschreibt, wie es geht).</translation>
    </message>
    <message>
        <source>The service has flagged this network and refuses its requests for now. Try again much later, for instance tomorrow.</source>
        <translation>Der Dienst hat dieses Netzwerk markiert und lehnt dessen Anfragen vorerst ab. Versuchen Sie es viel später erneut, etwa morgen.</translation>
    </message>
    <message>
        <source>The service shows #%1 only to signed-in users right now. Tagharvest works without an account, so it cannot list this hashtag itself. %2</source>
        <extracomment>%1 is the hashtag; %2 says how to collect it from the browser instead.</extracomment>
        <translation>Der Dienst zeigt #%1 derzeit nur nach einer Anmeldung. Tagharvest arbeitet ohne Konto und kann diesen Hashtag daher nicht selbst auflisten. %2</translation>
    </message>
    <message>
        <source>The service did not find the hashtag &quot;%1&quot;, or it has retired the interface that Tagharvest uses; the two cannot be told apart. %2</source>
        <extracomment>%1 is the hashtag; %2 says how to collect it from the browser instead.</extracomment>
        <translation>Der Dienst hat den Hashtag „%1“ nicht gefunden, oder er hat die Schnittstelle abgeschaltet, die Tagharvest verwendet; beides lässt sich nicht unterscheiden. %2</translation>
    </message>
    <message>
        <source>Cannot reach the service: it keeps failing. Check the connection and try again later.</source>
        <translation>Der Dienst ist nicht erreichbar: Die Verbindung schlägt immer wieder fehl. Prüfen Sie die Verbindung und versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The service answered in a form Tagharvest does not understand.</source>
        <translation>Der Dienst hat in einer Form geantwortet, die Tagharvest nicht versteht.</translation>
    </message>
    <message>
        <source>Type a hashtag to search for; it is empty.</source>
        <translation>Geben Sie einen Hashtag ein, nach dem gesucht werden soll; das Feld ist leer.</translation>
    </message>
    <message>
        <source>The service does not know the hashtag &quot;%1&quot;.</source>
        <extracomment>%1 is the hashtag.</extracomment>
        <translation>Der Dienst kennt den Hashtag „%1“ nicht.</translation>
    </message>
    <message>
        <source>The service asks us to slow down. Try again later, in a few hours.</source>
        <translation>Der Dienst bittet, die Anfragen zu verlangsamen. Versuchen Sie es später erneut, in einigen Stunden.</translation>
    </message>
    <message numerus="yes">
        <source>The service asks us to slow down. Try again in about %n minute(s).</source>
        <translation>
            <numerusform>Der Dienst bittet, die Anfragen zu verlangsamen. Versuchen Sie es in etwa %n Minute erneut.</numerusform>
            <numerusform>Der Dienst bittet, die Anfragen zu verlangsamen. Versuchen Sie es in etwa %n Minuten erneut.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot reach the service. Check the connection and try again.</source>
        <translation>Der Dienst ist nicht erreichbar. Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The secure connection to the service failed (%1); a proxy or firewall that inspects secure connections can cause this. Ask your IT department whether Tagharvest may reach the service.</source>
        <extracomment>%1 is the network library&apos;s own description of the failure, in English.</extracomment>
        <translation>Die sichere Verbindung zum Dienst ist fehlgeschlagen (%1); ein Proxy oder eine Firewall, die sichere Verbindungen untersucht, kann die Ursache sein. Fragen Sie Ihre IT-Abteilung, ob Tagharvest den Dienst erreichen darf.</translation>
    </message>
    <message>
        <source>The proxy server of this network refused to let Tagharvest through: it asks for a sign-in that your Windows account did not satisfy. Ask your IT department to let Tagharvest use the proxy.</source>
        <translation>Der Proxyserver dieses Netzwerks hat Tagharvest nicht durchgelassen: Er verlangt eine Anmeldung, die Ihr Windows-Konto nicht erfüllt hat. Bitten Sie Ihre IT-Abteilung, Tagharvest die Nutzung des Proxys zu erlauben.</translation>
    </message>
    <message>
        <source>Cannot reach the service; trying again</source>
        <translation>Der Dienst ist nicht erreichbar; neuer Versuch</translation>
    </message>
    <message>
        <source>The connection failed; trying again</source>
        <translation>Die Verbindung ist fehlgeschlagen; neuer Versuch</translation>
    </message>
    <message>
        <source>The service asks us to slow down</source>
        <translation>Der Dienst bittet, die Anfragen zu verlangsamen</translation>
    </message>
    <message>
        <source>The service is having trouble; trying again</source>
        <translation>Der Dienst hat Probleme; neuer Versuch</translation>
    </message>
    <message>
        <source>The service gave a media address that Tagharvest does not fetch, for %1.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>Der Dienst hat für %1 eine Medienadresse angegeben, die Tagharvest nicht abruft.</translation>
    </message>
    <message>
        <source>The service offered %1 larger than any of its pictures or videos, so it was not saved.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>Der Dienst bot %1 in einer Größe an, die keines seiner Bilder oder Videos erreicht, daher wurde die Datei nicht gespeichert.</translation>
    </message>
    <message>
        <source>Could not download %1: the connection failed.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>%1 konnte nicht heruntergeladen werden: Die Verbindung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>A download failed; trying again</source>
        <translation>Ein Download ist fehlgeschlagen; neuer Versuch</translation>
    </message>
    <message>
        <source>Could not download %1: too many redirects.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>%1 konnte nicht heruntergeladen werden: zu viele Weiterleitungen.</translation>
    </message>
    <message>
        <source>Could not download %1: the service answered HTTP %2.</source>
        <extracomment>%1 is the name of a file; %2 an HTTP status code, such as 404.</extracomment>
        <translation>%1 konnte nicht heruntergeladen werden: Der Dienst antwortete mit HTTP %2.</translation>
    </message>
</context>
<context>
    <name>report_chart</name>
    <message numerus="yes">
        <source>%1: %Ln post(s)</source>
        <translation>
            <numerusform>%1: %Ln Beitrag</numerusform>
            <numerusform>%1: %Ln Beiträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln post has no time.</source>
        <extracomment>Said of exactly one post.</extracomment>
        <translation>
            <numerusform>%Ln Beitrag hat keine Zeitangabe.</numerusform>
            <numerusform>%Ln Beiträge haben keine Zeitangabe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln posts have no time.</source>
        <translation>
            <numerusform>%Ln Beitrag hat keine Zeitangabe.</numerusform>
            <numerusform>%Ln Beiträge haben keine Zeitangabe.</numerusform>
        </translation>
    </message>
    <message>
        <source>No post has a time.</source>
        <translation>Kein Beitrag hat eine Zeitangabe.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln day has posts; the most on one day is %1.</source>
        <extracomment>Said of exactly one day.</extracomment>
        <translation>
            <numerusform>An %Ln Tag gibt es Beiträge; an einem einzelnen Tag sind es höchstens %1.</numerusform>
            <numerusform>An %Ln Tagen gibt es Beiträge; an einem einzelnen Tag sind es höchstens %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days have posts; the most on one day is %1.</source>
        <translation>
            <numerusform>An %Ln Tag gibt es Beiträge; an einem einzelnen Tag sind es höchstens %1.</numerusform>
            <numerusform>An %Ln Tagen gibt es Beiträge; an einem einzelnen Tag sind es höchstens %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Posts per day, %1 to %2</source>
        <translation>Beiträge pro Tag, %1 bis %2</translation>
    </message>
    <message>
        <source>The table beside the chart gives each day&apos;s number.</source>
        <translation>Die Tabelle neben dem Diagramm nennt die Zahl für jeden Tag.</translation>
    </message>
    <message numerus="yes">
        <source>%1 to %2, at most %Ln post(s) a day (UTC)</source>
        <translation>
            <numerusform>%1 bis %2, höchstens %Ln Beitrag pro Tag (UTC)</numerusform>
            <numerusform>%1 bis %2, höchstens %Ln Beiträge pro Tag (UTC)</numerusform>
        </translation>
    </message>
    <message>
        <source>Posts per day (UTC)</source>
        <translation>Beiträge pro Tag (UTC)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Posts</source>
        <translation>Beiträge</translation>
    </message>
</context>
<context>
    <name>report_page</name>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln Byte</numerusform>
            <numerusform>%Ln Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.%2 KB</source>
        <comment>a size: %1 its whole kilobytes, %2 its tenths</comment>
        <translation>%1,%2 KB</translation>
    </message>
    <message>
        <source>%1.%2 MB</source>
        <comment>a size: %1 its whole megabytes, %2 its tenths</comment>
        <translation>%1,%2 MB</translation>
    </message>
    <message>
        <source>%1.%2 GB</source>
        <comment>a size: %1 its whole gigabytes, %2 its tenths</comment>
        <translation>%1,%2 GB</translation>
    </message>
    <message>
        <source>%1.%2 TB</source>
        <comment>a size: %1 its whole terabytes, %2 its tenths</comment>
        <translation>%1,%2 TB</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>Keine.</translation>
    </message>
    <message>
        <source>Posts</source>
        <translation>Beiträge</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Posted</source>
        <translation>Veröffentlicht</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>from the first post&apos;s time to the last&apos;s</comment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>no times known</source>
        <translation>keine Zeitangaben bekannt</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Durchläufe</translation>
    </message>
    <message>
        <source>(not in the folder)</source>
        <translation>(nicht im Ordner)</translation>
    </message>
    <message>
        <source>%1 — %2, %3</source>
        <comment>a file that is the same as others, its post&apos;s owner and shortcode</comment>
        <translation>%1 — %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln file(s) more</source>
        <translation>
            <numerusform>und %Ln weitere Datei</numerusform>
            <numerusform>und %Ln weitere Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>No file is the same as another.</source>
        <translation>Keine Datei gleicht einer anderen.</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln group(s) of files more</source>
        <translation>
            <numerusform>und %Ln weitere Gruppe von Dateien</numerusform>
            <numerusform>und %Ln weitere Gruppen von Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>a post&apos;s shortcode, its owner, and its files no longer in the folder</comment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>Every file is in the folder.</source>
        <translation>Alle Dateien sind im Ordner.</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln post(s) more</source>
        <translation>
            <numerusform>und %Ln weiterer Beitrag</numerusform>
            <numerusform>und %Ln weitere Beiträge</numerusform>
        </translation>
    </message>
    <message>
        <source>No run is recorded.</source>
        <translation>Es ist kein Durchlauf verzeichnet.</translation>
    </message>
    <message numerus="yes">
        <source>The latest %1 runs of %2; the %Ln earlier run is in the folder&apos;s record.</source>
        <extracomment>Said of exactly one earlier run.</extracomment>
        <translation>
            <numerusform>Die letzten %1 von %2 Durchläufen; %Ln früherer Durchlauf steht im Protokoll des Ordners.</numerusform>
            <numerusform>Die letzten %1 von %2 Durchläufen; %Ln frühere Durchläufe stehen im Protokoll des Ordners.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The latest %1 runs of %2; the %Ln earlier runs are in the folder&apos;s record.</source>
        <translation>
            <numerusform>Die letzten %1 von %2 Durchläufen; %Ln früherer Durchlauf steht im Protokoll des Ordners.</numerusform>
            <numerusform>Die letzten %1 von %2 Durchläufen; %Ln frühere Durchläufe stehen im Protokoll des Ordners.</numerusform>
        </translation>
    </message>
    <message>
        <source>Began (UTC)</source>
        <translation>Begonnen (UTC)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>New posts</source>
        <translation>Neue Beiträge</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Posts from</source>
        <translation>Herkunft der Beiträge</translation>
    </message>
    <message>
        <source>none</source>
        <comment>a run&apos;s options when it had none</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>the service&apos;s listing</source>
        <comment>where a run&apos;s posts came from</comment>
        <translation>Auflistung des Dienstes</translation>
    </message>
    <message>
        <source>The contact sheet shows the first %1 posts of %2, as many as a page a browser can open holds; the spreadsheet lists them all.</source>
        <translation>Der Kontaktbogen zeigt die ersten %1 von %2 Beiträgen, so viele, wie eine Seite fassen kann, die ein Browser noch öffnet; die Tabelle führt alle auf.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln caption is cut here to their first %1 bytes, so that the page stays small enough to open quickly; the caption filter searches those, and the spreadsheet has every caption whole.</source>
        <extracomment>Said of exactly one caption.</extracomment>
        <translation>
            <numerusform>%Ln Bildunterschrift ist hier auf ihre ersten %1 Bytes gekürzt, damit die Seite klein bleibt und sich schnell öffnen lässt; der Filter für Bildunterschriften durchsucht diese gekürzte Fassung, und die Tabelle enthält jede Bildunterschrift vollständig.</numerusform>
            <numerusform>%Ln Bildunterschriften sind hier auf ihre ersten %1 Bytes gekürzt, damit die Seite klein bleibt und sich schnell öffnen lässt; der Filter für Bildunterschriften durchsucht diese gekürzte Fassung, und die Tabelle enthält jede Bildunterschrift vollständig.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln captions are cut here to their first %1 bytes, so that the page stays small enough to open quickly; the caption filter searches those, and the spreadsheet has every caption whole.</source>
        <translation>
            <numerusform>%Ln Bildunterschrift ist hier auf ihre ersten %1 Bytes gekürzt, damit die Seite klein bleibt und sich schnell öffnen lässt; der Filter für Bildunterschriften durchsucht diese gekürzte Fassung, und die Tabelle enthält jede Bildunterschrift vollständig.</numerusform>
            <numerusform>%Ln Bildunterschriften sind hier auf ihre ersten %1 Bytes gekürzt, damit die Seite klein bleibt und sich schnell öffnen lässt; der Filter für Bildunterschriften durchsucht diese gekürzte Fassung, und die Tabelle enthält jede Bildunterschrift vollständig.</numerusform>
        </translation>
    </message>
    <message>
        <source>Contact sheet</source>
        <translation>Kontaktbogen</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>of file: pictures or videos</comment>
        <translation>Art</translation>
    </message>
    <message>
        <source>any</source>
        <comment>kind of file</comment>
        <translation>alle</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Hashtag</translation>
    </message>
    <message>
        <source>From</source>
        <comment>the first day a filter lets through</comment>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <comment>the last day a filter lets through</comment>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Bildunterschrift</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>the filters</comment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Arrow keys left and right, or Page Up and Page Down, turn the pages.</source>
        <translation>Mit den Pfeiltasten nach links und rechts oder mit Bild auf und Bild ab blättern Sie die Seiten um.</translation>
    </message>
    <message>
        <source>Not in the folder</source>
        <comment>a tile whose file is no longer in the folder</comment>
        <translation>Nicht im Ordner</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Video abspielen</translation>
    </message>
    <message>
        <source>Play %1</source>
        <comment>the play button&apos;s label for a screen reader; %1 the video&apos;s file name</comment>
        <translation>%1 abspielen</translation>
    </message>
    <message>
        <source>(no owner)</source>
        <translation>(kein Konto)</translation>
    </message>
    <message>
        <source>from a browser capture</source>
        <comment>where a post came from</comment>
        <translation>aus einem Browser-Mitschnitt</translation>
    </message>
    <message>
        <source>listed by the service</source>
        <comment>where a post came from</comment>
        <translation>vom Dienst aufgelistet</translation>
    </message>
    <message>
        <source>file</source>
        <comment>a tile&apos;s link to its file</comment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>post</source>
        <comment>a tile&apos;s link to its post on the service</comment>
        <translation>Beitrag</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>your time: %1</source>
        <comment>a time in the reader&apos;s own time zone, beside the UTC one</comment>
        <translation>Ihre Ortszeit: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) shown of %1</source>
        <translation>
            <numerusform>%Ln Datei von %1 angezeigt</numerusform>
            <numerusform>%Ln Dateien von %1 angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1 — Tagharvest report</source>
        <comment>the page&apos;s title; %1 the hashtag</comment>
        <translation>#%1 — Tagharvest-Bericht</translation>
    </message>
    <message>
        <source>Written %1 from the folder&apos;s record.</source>
        <comment>%1 the time it was written</comment>
        <translation>Erstellt am %1 aus dem Protokoll des Ordners.</translation>
    </message>
    <message>
        <source>Posts per day</source>
        <translation>Beiträge pro Tag</translation>
    </message>
    <message>
        <source>Hashtags that come with #%1</source>
        <translation>Hashtags, die zusammen mit #%1 vorkommen</translation>
    </message>
    <message>
        <source>Owners who post most</source>
        <translation>Konten mit den meisten Beiträgen</translation>
    </message>
    <message>
        <source>Files that are the same file</source>
        <translation>Identische Dateien</translation>
    </message>
    <message>
        <source>Posts whose files are no longer in the folder</source>
        <translation>Beiträge, deren Dateien nicht mehr im Ordner sind</translation>
    </message>
</context>
<context>
    <name>run_context</name>
    <message>
        <source>found #%1</source>
        <extracomment>A progress line: the service knows the hashtag %1.</extracomment>
        <translation>#%1 gefunden</translation>
    </message>
    <message>
        <source>post %1: %2</source>
        <extracomment>A progress line: %1 is the post&apos;s number in the run, %2 its code.</extracomment>
        <translation>Beitrag %1: %2</translation>
    </message>
    <message>
        <source>post %1 of %2: %3</source>
        <extracomment>A progress line: post %1 of at most %2 is taken; %3 is its code.</extracomment>
        <translation>Beitrag %1 von %2: %3</translation>
    </message>
    <message>
        <source>%1: waiting %2 s</source>
        <extracomment>A progress line: %1 says why the run waits, %2 how many seconds.</extracomment>
        <translation>%1: %2 s Wartezeit</translation>
    </message>
</context>
<context>
    <name>scheduler</name>
    <message>
        <source>The service address holds a user name or password; Tagharvest never signs in, so give the address without them.</source>
        <translation>Die Adresse des Dienstes enthält einen Benutzernamen oder ein Passwort; Tagharvest meldet sich nie an, geben Sie die Adresse daher ohne diese Angaben an.</translation>
    </message>
    <message>
        <source>The service address &quot;%1&quot; is not an http or https address.</source>
        <extracomment>%1 is the address that was given.</extracomment>
        <translation>Die Adresse des Dienstes „%1“ ist keine http- oder https-Adresse.</translation>
    </message>
    <message>
        <source>Pausing between requests, as a person would</source>
        <translation>Pause zwischen den Anfragen, wie bei einem Menschen</translation>
    </message>
</context>
<context>
    <name>scrape</name>
    <message>
        <source>The download limit cannot be negative; type 0 or more.</source>
        <translation>Das Download-Limit darf nicht negativ sein; geben Sie 0 oder mehr ein.</translation>
    </message>
    <message numerus="yes">
        <source>Going on where the last run stopped, passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>Es wird dort fortgesetzt, wo der letzte Durchlauf angehalten wurde; %n bereits gesammelter Beitrag wird übersprungen.</numerusform>
            <numerusform>Es wird dort fortgesetzt, wo der letzte Durchlauf angehalten wurde; %n bereits gesammelte Beiträge werden übersprungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The service no longer takes the place where the last run stopped, so the listing starts from the top, passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>Der Dienst nimmt die Stelle, an der der letzte Durchlauf angehalten wurde, nicht mehr an, daher beginnt die Auflistung von vorn; %n bereits gesammelter Beitrag wird übersprungen.</numerusform>
            <numerusform>Der Dienst nimmt die Stelle, an der der letzte Durchlauf angehalten wurde, nicht mehr an, daher beginnt die Auflistung von vorn; %n bereits gesammelte Beiträge werden übersprungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The last run stopped under other settings (service address, kind or days), so the listing starts from the top, passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>Der letzte Durchlauf wurde mit anderen Einstellungen angehalten (Adresse des Dienstes, Art oder Tage), daher beginnt die Auflistung von vorn; %n bereits gesammelter Beitrag wird übersprungen.</numerusform>
            <numerusform>Der letzte Durchlauf wurde mit anderen Einstellungen angehalten (Adresse des Dienstes, Art oder Tage), daher beginnt die Auflistung von vorn; %n bereits gesammelte Beiträge werden übersprungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only new posts: passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>Nur neue Beiträge: %n bereits gesammelter Beitrag wird übersprungen.</numerusform>
            <numerusform>Nur neue Beiträge: %n bereits gesammelte Beiträge werden übersprungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The capture %1 ends in the middle, as if its saving was cut short: the %n entries that were whole were read.</source>
        <extracomment>%1 is a file; %n the entries of the capture that were read whole.</extracomment>
        <translation>
            <numerusform>Der Mitschnitt %1 endet mittendrin, als wäre sein Speichern abgebrochen worden: %n vollständiger Eintrag wurde gelesen.</numerusform>
            <numerusform>Der Mitschnitt %1 endet mittendrin, als wäre sein Speichern abgebrochen worden: %n vollständige Einträge wurden gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The capture holds %n post(s).</source>
        <translation>
            <numerusform>Der Mitschnitt enthält %n Beitrag.</numerusform>
            <numerusform>Der Mitschnitt enthält %n Beiträge.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The captures hold %n post(s) in all.</source>
        <translation>
            <numerusform>Die Mitschnitte enthalten insgesamt %n Beitrag.</numerusform>
            <numerusform>Die Mitschnitte enthalten insgesamt %n Beiträge.</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture %1 holds the service&apos;s sign-in or checkpoint page and no answer with posts: the browser was not showing the hashtag. Open the hashtag&apos;s page in your browser, scroll through it, then save the capture again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Der Mitschnitt %1 enthält die Anmelde- oder Prüfseite des Dienstes und keine Antwort mit Beiträgen: Der Browser hat nicht den Hashtag angezeigt. Öffnen Sie die Seite des Hashtags in Ihrem Browser, scrollen Sie durch die Seite und speichern Sie den Mitschnitt dann erneut.</translation>
    </message>
    <message>
        <source>The browser did not keep the bodies of the service&apos;s answers in %1: Chrome and Edge keep about 200 MB of them and drop the oldest, and Firefox cuts each at 1 MB unless devtools.netmonitor.responseBodyLimit is raised. Save a shorter capture (in Firefox, raise the limit first) and import it.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Der Browser hat die Inhalte der Antworten des Dienstes in %1 nicht behalten: Chrome und Edge behalten davon etwa 200 MB und verwerfen die ältesten, und Firefox kürzt jede Antwort auf 1 MB, sofern devtools.netmonitor.responseBodyLimit nicht erhöht wird. Speichern Sie einen kürzeren Mitschnitt (in Firefox erhöhen Sie zuerst das Limit) und importieren Sie ihn.</translation>
    </message>
    <message>
        <source>The capture %1 holds no answer of the service: it was saved from another tab, or the developer tools were opened after the page. Open the developer tools first, then the hashtag&apos;s page, scroll, and save the capture again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Der Mitschnitt %1 enthält keine Antwort des Dienstes: Er wurde aus einem anderen Tab gespeichert, oder die Entwicklertools wurden erst nach der Seite geöffnet. Öffnen Sie zuerst die Entwicklertools, dann die Seite des Hashtags, scrollen Sie und speichern Sie den Mitschnitt erneut.</translation>
    </message>
    <message numerus="yes">
        <source>The capture %1 holds %n answers of the service (%2) but no post in them: the service may have changed the form of its answers. The log names every answer seen; please report them.</source>
        <extracomment>%1 is a file; %2 the addresses of the first answers, as the service names them.</extracomment>
        <translation>
            <numerusform>Der Mitschnitt %1 enthält %n Antwort des Dienstes (%2), aber keinen Beitrag darin: Der Dienst hat möglicherweise die Form seiner Antworten geändert. Die Logdatei nennt jede gesehene Antwort; bitte melden Sie diese.</numerusform>
            <numerusform>Der Mitschnitt %1 enthält %n Antworten des Dienstes (%2), aber keinen Beitrag darin: Der Dienst hat möglicherweise die Form seiner Antworten geändert. Die Logdatei nennt jede gesehene Antwort; bitte melden Sie diese.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n post in the capture does not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of one post; the sentence for more has its own text.</extracomment>
        <translation>
            <numerusform>%n Beitrag im Mitschnitt enthält #%1 nicht in der Bildunterschrift; die Option „beliebige Bildunterschrift“ (--any-caption) übernimmt auch solche Beiträge.</numerusform>
            <numerusform>%n Beiträge im Mitschnitt enthalten #%1 nicht in der Bildunterschrift; die Option „beliebige Bildunterschrift“ (--any-caption) übernimmt auch solche Beiträge.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n posts in the capture do not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of more than one post.</extracomment>
        <translation>
            <numerusform>%n Beitrag im Mitschnitt enthält #%1 nicht in der Bildunterschrift; die Option „beliebige Bildunterschrift“ (--any-caption) übernimmt auch solche Beiträge.</numerusform>
            <numerusform>%n Beiträge im Mitschnitt enthalten #%1 nicht in der Bildunterschrift; die Option „beliebige Bildunterschrift“ (--any-caption) übernimmt auch solche Beiträge.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n post in the captures does not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of one post; the sentence for more has its own text.</extracomment>
        <translation>
            <numerusform>%n Beitrag in den Mitschnitten enthält #%1 nicht in der Bildunterschrift; die Option „beliebige Bildunterschrift“ (--any-caption) übernimmt auch solche Beiträge.</numerusform>
            <numerusform>%n Beiträge in den Mitschnitten enthalten #%1 nicht in der Bildunterschrift; die Option „beliebige Bildunterschrift“ (--any-caption) übernimmt auch solche Beiträge.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n posts in the captures do not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of more than one post.</extracomment>
        <translation>
            <numerusform>%n Beitrag in den Mitschnitten enthält #%1 nicht in der Bildunterschrift; die Option „beliebige Bildunterschrift“ (--any-caption) übernimmt auch solche Beiträge.</numerusform>
            <numerusform>%n Beiträge in den Mitschnitten enthalten #%1 nicht in der Bildunterschrift; die Option „beliebige Bildunterschrift“ (--any-caption) übernimmt auch solche Beiträge.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not saved: %n file(s) whose addresses had expired, and their posts. Save a fresh capture in your browser and import it right after.</source>
        <translation>
            <numerusform>Nicht gespeichert: %n Datei, deren Adresse abgelaufen war, samt ihrem Beitrag. Speichern Sie einen frischen Mitschnitt in Ihrem Browser und importieren Sie ihn gleich danach.</numerusform>
            <numerusform>Nicht gespeichert: %n Dateien, deren Adressen abgelaufen waren, samt ihren Beiträgen. Speichern Sie einen frischen Mitschnitt in Ihrem Browser und importieren Sie ihn gleich danach.</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture %1 holds your browser&apos;s cookies, which can sign in as you: Tagharvest read none of them. Delete the file now that it is imported.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Der Mitschnitt %1 enthält die Cookies Ihres Browsers, mit denen man sich als Sie anmelden kann: Tagharvest hat keines davon gelesen. Löschen Sie die Datei jetzt, da sie importiert ist.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking: the last %n post(s) of the listing were all outside the dates from %1 to %2.</source>
        <extracomment>%1 and %2 are days, such as 2026-01-31.</extracomment>
        <translation>
            <numerusform>Suche beendet: Der letzte %n Beitrag der Auflistung lag außerhalb des Zeitraums von %1 bis %2.</numerusform>
            <numerusform>Suche beendet: Die letzten %n Beiträge der Auflistung lagen alle außerhalb des Zeitraums von %1 bis %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking: the last %n post(s) of the listing were all outside the dates from %1.</source>
        <extracomment>%1 is a day, such as 2026-01-31.</extracomment>
        <translation>
            <numerusform>Suche beendet: Der letzte %n Beitrag der Auflistung lag außerhalb des Zeitraums ab %1.</numerusform>
            <numerusform>Suche beendet: Die letzten %n Beiträge der Auflistung lagen alle außerhalb des Zeitraums ab %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking: the last %n post(s) of the listing were all outside the dates until %1.</source>
        <extracomment>%1 is a day, such as 2026-01-31.</extracomment>
        <translation>
            <numerusform>Suche beendet: Der letzte %n Beitrag der Auflistung lag außerhalb des Zeitraums bis %1.</numerusform>
            <numerusform>Suche beendet: Die letzten %n Beiträge der Auflistung lagen alle außerhalb des Zeitraums bis %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every media address of the posts to take had expired (%n file(s)): the service signs its addresses for some days, videos for less. Save a fresh capture in your browser and import it right after.</source>
        <translation>
            <numerusform>Die Medienadresse des zu übernehmenden Beitrags war abgelaufen (%n Datei): Der Dienst signiert seine Adressen für einige Tage, bei Videos für kürzere Zeit. Speichern Sie einen frischen Mitschnitt in Ihrem Browser und importieren Sie ihn gleich danach.</numerusform>
            <numerusform>Alle Medienadressen der zu übernehmenden Beiträge waren abgelaufen (%n Dateien): Der Dienst signiert seine Adressen für einige Tage, bei Videos für kürzere Zeit. Speichern Sie einen frischen Mitschnitt in Ihrem Browser und importieren Sie ihn gleich danach.</numerusform>
        </translation>
    </message>
    <message>
        <source>only new posts</source>
        <translation>nur neue Beiträge</translation>
    </message>
    <message>
        <source>only pictures</source>
        <translation>nur Bilder</translation>
    </message>
    <message>
        <source>only videos</source>
        <translation>nur Videos</translation>
    </message>
    <message>
        <source>also CSV and JSON</source>
        <translation>auch CSV und JSON</translation>
    </message>
    <message>
        <source>also CSV</source>
        <translation>auch CSV</translation>
    </message>
    <message>
        <source>also JSON</source>
        <translation>auch JSON</translation>
    </message>
    <message>
        <source>no report page</source>
        <translation>keine Berichtsseite</translation>
    </message>
    <message>
        <source>any caption</source>
        <translation>beliebige Bildunterschrift</translation>
    </message>
</context>
<context>
    <name>service_answers</name>
    <message>
        <source>The service answered in a form Tagharvest does not understand (%1).</source>
        <extracomment>%1 is what was wrong in the answer, in English: a detail for whoever reads the answer&apos;s fields.</extracomment>
        <translation>Der Dienst hat in einer Form geantwortet, die Tagharvest nicht versteht (%1).</translation>
    </message>
    <message>
        <source>The service sent the multi-media post %1 without its &quot;%2&quot; field.</source>
        <extracomment>%1 is a post&apos;s code; %2 the name of a field of the service&apos;s answer.</extracomment>
        <translation>Der Dienst hat den Beitrag %1 mit mehreren Elementen ohne sein Feld „%2“ gesendet.</translation>
    </message>
    <message>
        <source>The service sent the multi-media post %1 with a malformed list of items.</source>
        <extracomment>%1 is a post&apos;s code.</extracomment>
        <translation>Der Dienst hat den Beitrag %1 mit mehreren Elementen, aber mit einer fehlerhaften Liste der Elemente gesendet.</translation>
    </message>
    <message numerus="yes">
        <source>The service sent the multi-media post %1 with %n item(s), more than any post of the service holds (%2).</source>
        <extracomment>%1 is a post&apos;s code; %2 the most items a post of the service holds.</extracomment>
        <translation>
            <numerusform>Der Dienst hat den Beitrag %1 mit %n Element gesendet, mehr als ein Beitrag des Dienstes enthalten kann (%2).</numerusform>
            <numerusform>Der Dienst hat den Beitrag %1 mit %n Elementen gesendet, mehr als ein Beitrag des Dienstes enthalten kann (%2).</numerusform>
        </translation>
    </message>
    <message>
        <source>The service sent the multi-media post %1 with a malformed address.</source>
        <extracomment>%1 is a post&apos;s code.</extracomment>
        <translation>Der Dienst hat den Beitrag %1 mit mehreren Elementen, aber mit einer fehlerhaften Adresse gesendet.</translation>
    </message>
</context>
<context>
    <name>sheet_and_report</name>
    <message>
        <source>This run&apos;s files are saved in %1, but the spreadsheet there was not replaced, so they are not listed in it. A later run for the same hashtag lists them.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Die Dateien dieses Durchlaufs sind in %1 gespeichert, aber die Tabelle dort wurde nicht ersetzt, daher sind sie darin nicht aufgeführt. Ein späterer Durchlauf für denselben Hashtag führt sie auf.</translation>
    </message>
</context>
<context>
    <name>spreadsheet</name>
    <message>
        <source>Could not write the spreadsheet %1: %2</source>
        <extracomment>%1 is a file; %2 the spreadsheet library&apos;s own words for the failure, in English.</extracomment>
        <translation>Die Tabelle %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: the folder %2 does not exist.</source>
        <extracomment>%1 is a file; %2 the folder it goes in.</extracomment>
        <translation>Die Tabelle %1 konnte nicht geschrieben werden: Der Ordner %2 existiert nicht.</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: the file could not be created.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Die Tabelle %1 konnte nicht geschrieben werden: Die Datei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: the worksheet could not be created.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Die Tabelle %1 konnte nicht geschrieben werden: Das Arbeitsblatt konnte nicht erstellt werden.</translation>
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
        <translation>Download-Limit</translation>
    </message>
    <message>
        <source>Number of images to download</source>
        <translation>Anzahl herunterzuladender Bilder</translation>
    </message>
    <message>
        <source>Hashtag Term To Search</source>
        <translation>Zu suchender Hashtag</translation>
    </message>
    <message>
        <source>Do not include the #</source>
        <translation>Ohne das # eingeben</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Collects the posts of the hashtag, up to the download limit</source>
        <translation>Sammelt die Beiträge des Hashtags bis zum Download-Limit</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Schulung</translation>
    </message>
    <message>
        <source>Opens the training page in your web browser</source>
        <translation>Öffnet die Schulungsseite in Ihrem Webbrowser</translation>
    </message>
    <message>
        <source>Options…</source>
        <translation>Optionen…</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Only new posts, pictures or videos, a range of days, CSV and JSON files</source>
        <translation>Nur neue Beiträge, Bilder oder Videos, ein Zeitraum, CSV- und JSON-Dateien</translation>
    </message>
    <message>
        <source>Import browser capture…</source>
        <translation>Browser-Mitschnitt importieren…</translation>
    </message>
    <message>
        <source>Import browser capture</source>
        <translation>Browser-Mitschnitt importieren</translation>
    </message>
    <message>
        <source>Collects the hashtag from what your own browser received, saved as a HAR file; you can also drop the file on this window</source>
        <translation>Sammelt den Hashtag aus dem, was Ihr eigener Browser empfangen und als HAR-Datei gespeichert hat; Sie können die Datei auch auf dieses Fenster ziehen</translation>
    </message>
    <message>
        <source>Options set</source>
        <translation>Gesetzte Optionen</translation>
    </message>
    <message>
        <source>Browser captures (*.har);;All files (*)</source>
        <translation>Browser-Mitschnitte (*.har);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>

The details of this run are in the log %1.</source>
        <translation>

Die Einzelheiten dieses Durchlaufs stehen in der Logdatei %1.</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Bericht öffnen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>

Close the spreadsheet in the other program, then press Retry. Cancel keeps the earlier spreadsheet; this run&apos;s files stay saved.</source>
        <translation>

Schließen Sie die Tabelle im anderen Programm und klicken Sie dann auf „Wiederholen“. „Abbrechen“ behält die bisherige Tabelle; die Dateien dieses Durchlaufs bleiben gespeichert.</translation>
    </message>
</context>
<context>
    <name>tagharvest::options_dialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Only posts that this hashtag&apos;s folder does not hold yet</source>
        <translation>Nur Beiträge, die der Ordner dieses Hashtags noch nicht enthält</translation>
    </message>
    <message>
        <source>Goes on where the last such run was stopped, and lists the whole collection in the spreadsheet</source>
        <translation>Setzt dort fort, wo der letzte solche Durchlauf angehalten wurde, und führt die ganze Sammlung in der Tabelle auf</translation>
    </message>
    <message>
        <source>Pictures and videos</source>
        <translation>Bilder und Videos</translation>
    </message>
    <message>
        <source>Only pictures</source>
        <translation>Nur Bilder</translation>
    </message>
    <message>
        <source>Only videos</source>
        <translation>Nur Videos</translation>
    </message>
    <message>
        <source>A post of several items counts when all its items are of that kind</source>
        <translation>Ein Beitrag mit mehreren Elementen zählt, wenn alle seine Elemente von dieser Art sind</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>A CSV file for Excel (instagram_data.csv)</source>
        <translation>Eine CSV-Datei für Excel (instagram_data.csv)</translation>
    </message>
    <message>
        <source>A JSON file for scripts (instagram_data.json)</source>
        <translation>Eine JSON-Datei für Skripte (instagram_data.json)</translation>
    </message>
    <message>
        <source>A report page to open in a browser (tagharvest-report.html)</source>
        <translation>Eine Berichtsseite zum Öffnen im Browser (tagharvest-report.html)</translation>
    </message>
    <message>
        <source>Also posts whose caption does not carry the hashtag</source>
        <translation>Auch Beiträge, deren Bildunterschrift den Hashtag nicht enthält</translation>
    </message>
    <message>
        <source>A browser capture holds whatever the page showed; without this, an import takes only the posts whose caption carries the hashtag</source>
        <translation>Ein Browser-Mitschnitt enthält alles, was die Seite gezeigt hat; ohne diese Option übernimmt ein Import nur die Beiträge, deren Bildunterschrift den Hashtag enthält</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Days (UTC):</source>
        <translation>Tage (UTC):</translation>
    </message>
    <message>
        <source>Also write:</source>
        <translation>Zusätzlich schreiben:</translation>
    </message>
    <message>
        <source>Imports:</source>
        <translation>Importe:</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <source>Tagharvest speaks the chosen language from its next start.</source>
        <translation>Tagharvest verwendet die gewählte Sprache ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
</context>
<context>
    <name>tagharvest::progress_view</name>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Stops the run, keeping the posts saved so far</source>
        <translation>Hält den Durchlauf an; die bisher gespeicherten Beiträge bleiben erhalten</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>Wird angehalten</translation>
    </message>
    <message>
        <source>Saving posts</source>
        <translation>Beiträge werden gespeichert</translation>
    </message>
    <message>
        <source>Saved %1 of at most %2 posts</source>
        <translation>Gespeicherte Beiträge: %1 von höchstens %2</translation>
    </message>
    <message>
        <source>Saved %1 posts</source>
        <translation>Gespeicherte Beiträge: %1</translation>
    </message>
    <message>
        <source>Spreadsheet written</source>
        <translation>Tabelle geschrieben</translation>
    </message>
    <message>
        <source>Looking up #%1</source>
        <translation>#%1 wird gesucht</translation>
    </message>
    <message>
        <source>Found #%1</source>
        <translation>#%1 gefunden</translation>
    </message>
    <message>
        <source>%1 (%2 s)</source>
        <extracomment>a wait&apos;s reason, then the seconds left: &quot;The service asks us to slow down (42 s)&quot;</extracomment>
        <translation>%1 (%2 s)</translation>
    </message>
</context>
<context>
    <name>verify</name>
    <message>
        <source>There is no collection of #%1 to check in %2: its folder holds no record. Start the check where that run was started.</source>
        <extracomment>%1 is the hashtag; %2 its folder.</extracomment>
        <translation>In %2 gibt es keine Sammlung von #%1, die geprüft werden könnte: Der Ordner enthält kein Sammlungsprotokoll. Starten Sie die Prüfung an dem Ort, an dem der Durchlauf für diesen Hashtag gestartet wurde.</translation>
    </message>
    <message>
        <source>changed: %1</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>geändert: %1</translation>
    </message>
    <message>
        <source>missing: %1</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>fehlt: %1</translation>
    </message>
    <message>
        <source>not in the record: %1</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>nicht im Protokoll: %1</translation>
    </message>
    <message>
        <source>checksum unreadable: %1 (the record holds something else in its place, so it cannot be shown to be as collected)</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>Prüfsumme unlesbar: %1 (das Protokoll enthält an ihrer Stelle etwas anderes, daher lässt sich nicht nachweisen, dass die Datei unverändert ist)</translation>
    </message>
    <message numerus="yes">
        <source>%n file has no checksum in the record (saved before Tagharvest kept checksums, or found whole in the folder); only whether they are there was checked.</source>
        <extracomment>Said of one file; the sentence for more has its own text.</extracomment>
        <translation>
            <numerusform>%n Datei hat keine Prüfsumme im Protokoll (gespeichert, bevor Tagharvest Prüfsummen führte, oder vollständig im Ordner vorgefunden); es wurde nur geprüft, ob sie vorhanden ist.</numerusform>
            <numerusform>%n Dateien haben keine Prüfsumme im Protokoll (gespeichert, bevor Tagharvest Prüfsummen führte, oder vollständig im Ordner vorgefunden); es wurde nur geprüft, ob sie vorhanden sind.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files have no checksum in the record (saved before Tagharvest kept checksums, or found whole in the folder); only whether they are there was checked.</source>
        <extracomment>Said of more than one file.</extracomment>
        <translation>
            <numerusform>%n Datei hat keine Prüfsumme im Protokoll (gespeichert, bevor Tagharvest Prüfsummen führte, oder vollständig im Ordner vorgefunden); es wurde nur geprüft, ob sie vorhanden ist.</numerusform>
            <numerusform>%n Dateien haben keine Prüfsumme im Protokoll (gespeichert, bevor Tagharvest Prüfsummen führte, oder vollständig im Ordner vorgefunden); es wurde nur geprüft, ob sie vorhanden sind.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>#%1: %n file(s) as collected, in %2.</source>
        <extracomment>%1 is the hashtag; %2 its folder.</extracomment>
        <translation>
            <numerusform>#%1: %n Datei wie gesammelt vorhanden, in %2.</numerusform>
            <numerusform>#%1: %n Dateien wie gesammelt vorhanden, in %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1 does not match its record in %2: %3 changed, %4 missing, %5 not in the record.</source>
        <extracomment>%1 is the hashtag; %2 its folder; %3, %4 and %5 numbers of files.</extracomment>
        <translation>#%1 stimmt in %2 nicht mit seinem Protokoll überein: %3 geändert, %4 fehlend, %5 nicht im Protokoll.</translation>
    </message>
    <message>
        <source>#%1 does not match its record in %2: %3 changed, %4 missing, %5 not in the record, %6 with a checksum unreadable.</source>
        <extracomment>%1 is the hashtag; %2 its folder; %3 to %6 numbers of files.</extracomment>
        <translation>#%1 stimmt in %2 nicht mit seinem Protokoll überein: %3 geändert, %4 fehlend, %5 nicht im Protokoll, %6 mit unlesbarer Prüfsumme.</translation>
    </message>
</context>
</TS>
