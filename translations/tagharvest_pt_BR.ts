<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>tagharvest::main_window</name>
    <message>
        <source>Sorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of images to download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hashtag Term To Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not include the #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collects the posts of the hashtag, up to the download limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the training page in your web browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only new posts, pictures or videos, a range of days, CSV and JSON files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import browser capture…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import browser capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collects the hashtag from what your own browser received, saved as a HAR file; you can also drop the file on this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser captures (*.har);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The details of this run are in the log %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Close the spreadsheet in the other program, then press Retry. Cancel keeps the earlier spreadsheet; this run&apos;s files stay saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagharvest::options_dialog</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only posts that this hashtag&apos;s folder does not hold yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goes on where the last such run was stopped, and lists the whole collection in the spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures and videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A post of several items counts when all its items are of that kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A CSV file for Excel (instagram_data.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A JSON file for scripts (instagram_data.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A report page to open in a browser (tagharvest-report.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also posts whose caption does not carry the hashtag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A browser capture holds whatever the page showed; without this, an import takes only the posts whose caption carries the hashtag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days (UTC):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also write:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imports:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagharvest speaks the chosen language from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagharvest::progress_view</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops the run, keeping the posts saved so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving posts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 of at most %2 posts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 posts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreadsheet written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking up #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 s)</source>
        <extracomment>a wait&apos;s reason, then the seconds left: &quot;The service asks us to slow down (42 s)&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
