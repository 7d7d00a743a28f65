<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>browser_capture</name>
    <message>
        <source>Could not read the browser capture %1: %2</source>
        <extracomment>%1 is a file; %2 the reason.</extracomment>
        <translation>%1 tarayıcı yakalaması okunamadı: %2</translation>
    </message>
    <message>
        <source>Could not open the browser capture %1: %2</source>
        <extracomment>%1 is a file; %2 the reason.</extracomment>
        <translation>%1 tarayıcı yakalaması açılamadı: %2</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it is empty. Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>%1 dosyası bir tarayıcı yakalaması (HAR dosyası) değil: dosya boş. Sekmenin ağ trafiğini tarayıcının &quot;Save all as HAR&quot; veya &quot;Export HAR&quot; komutuyla kaydedin.</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it is not JSON. Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>%1 dosyası bir tarayıcı yakalaması (HAR dosyası) değil: içeriği JSON değil. Sekmenin ağ trafiğini tarayıcının &quot;Save all as HAR&quot; veya &quot;Export HAR&quot; komutuyla kaydedin.</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it ends before its list of entries. Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>%1 dosyası bir tarayıcı yakalaması (HAR dosyası) değil: dosya, girdi listesine gelmeden bitiyor. Sekmenin ağ trafiğini tarayıcının &quot;Save all as HAR&quot; veya &quot;Export HAR&quot; komutuyla kaydedin.</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it has no list of entries (log.entries). Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>%1 dosyası bir tarayıcı yakalaması (HAR dosyası) değil: dosyada girdi listesi (log.entries) yok. Sekmenin ağ trafiğini tarayıcının &quot;Save all as HAR&quot; veya &quot;Export HAR&quot; komutuyla kaydedin.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>&quot;%1&quot; stands where a HASHTAG goes, and a hashtag cannot begin with &quot;-&quot;</source>
        <extracomment>A usage error; %1 is what was typed. HASHTAG names the argument, as the usage text does.</extracomment>
        <translation>&quot;%1&quot;, HASHTAG konumunda yer alıyor; ancak bir hashtag &quot;-&quot; ile başlayamaz</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot; (a hashtag cannot begin with &quot;-&quot;)</source>
        <extracomment>A usage error; %1 is what was typed.</extracomment>
        <translation>bilinmeyen seçenek &quot;%1&quot; (bir hashtag &quot;-&quot; ile başlayamaz)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>A usage error; %1 is an option, such as --kind.</extracomment>
        <translation>%1 için bir değer gerekli</translation>
    </message>
    <message>
        <source>--service-url must not hold a user name or password</source>
        <translation>--service-url bir kullanıcı adı veya parola içermemelidir</translation>
    </message>
    <message>
        <source>--kind takes pictures or videos, not &quot;%1&quot;</source>
        <extracomment>A usage error; %1 is what was typed. &quot;pictures&quot; and &quot;videos&quot; are typed as they stand.</extracomment>
        <translation>--kind yalnızca pictures veya videos değerini alır, &quot;%1&quot; değerini değil</translation>
    </message>
    <message>
        <source>--from-capture needs the path of a capture (a .har file)</source>
        <translation>--from-capture için bir yakalamanın yolu (bir .har dosyası) gerekli</translation>
    </message>
    <message>
        <source>--also takes csv, json or csv,json, not &quot;%1&quot;</source>
        <extracomment>A usage error; %1 is what was typed. &quot;csv&quot; and &quot;json&quot; are typed as they stand.</extracomment>
        <translation>--also yalnızca csv, json veya csv,json değerini alır, &quot;%1&quot; değerini değil</translation>
    </message>
    <message>
        <source>--pause takes a number of seconds from 0 to 3600, not &quot;%1&quot;</source>
        <extracomment>A usage error; %1 is what was typed.</extracomment>
        <translation>--pause 0 ile 3600 arasında bir saniye sayısı alır, &quot;%1&quot; değerini değil</translation>
    </message>
    <message>
        <source>--verify needs a HASHTAG (or several)</source>
        <translation>--verify için bir HASHTAG (veya birkaç tane) gerekli</translation>
    </message>
    <message>
        <source>--verify checks a folder; it takes no --from-capture</source>
        <translation>--verify bir klasörü denetler; --from-capture ile kullanılmaz</translation>
    </message>
    <message>
        <source>--any-caption goes with --from-capture</source>
        <translation>--any-caption yalnızca --from-capture ile birlikte kullanılır</translation>
    </message>
    <message>
        <source>give a HASHTAG (or several) and a LIMIT</source>
        <extracomment>A usage error. HASHTAG and LIMIT name the arguments, as the usage text does.</extracomment>
        <translation>bir HASHTAG (veya birkaç tane) ve bir LIMIT belirtin</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved.</source>
        <extracomment>%1 of %n hashtags were collected.</extracomment>
        <translation>
            <numerusform>%n hashtag&apos;den %1 tanesi kaydedildi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved; failed: %2.</source>
        <extracomment>%1 of %n hashtags were collected; %2 lists the hashtags that failed.</extracomment>
        <translation>
            <numerusform>%n hashtag&apos;den %1 tanesi kaydedildi; başarısız olanlar: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved; not started or stopped: %2.</source>
        <extracomment>%1 of %n hashtags were collected; %2 were not started or were stopped.</extracomment>
        <translation>
            <numerusform>%n hashtag&apos;den %1 tanesi kaydedildi; başlatılmayan veya durdurulanlar: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved; failed: %2; not started or stopped: %3.</source>
        <extracomment>%1 of %n hashtags were collected; %2 lists the hashtags that failed; %3 were not started or were stopped.</extracomment>
        <translation>
            <numerusform>%n hashtag&apos;den %1 tanesi kaydedildi; başarısız olanlar: %2; başlatılmayan veya durdurulanlar: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1 (%2 of %3)</source>
        <extracomment>A progress line: the hashtag %1 is the %2nd of %3 to collect.</extracomment>
        <translation>#%1 (%2/%3)</translation>
    </message>
    <message>
        <source>The report page: %1</source>
        <extracomment>%1 is the report page&apos;s file.</extracomment>
        <translation>Rapor sayfası: %1</translation>
    </message>
</context>
<context>
    <name>folder_lock</name>
    <message>
        <source>Another Tagharvest run is using %1 now, so this one did not start. Wait until that run ends, or stop it, then start this one again.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Başka bir Tagharvest çalıştırması şu anda %1 klasörünü kullanıyor; bu nedenle bu çalıştırma başlamadı. O çalıştırma bitene kadar bekleyin ya da onu durdurun, ardından bu çalıştırmayı yeniden başlatın.</translation>
    </message>
    <message>
        <source>The lock file %1 is a link or not a plain file, so this run did not start: Tagharvest follows no link in a hashtag folder. Remove it from the folder, then try again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>%1 kilit dosyası normal bir dosya değil (örneğin bir bağlantı); bu nedenle bu çalıştırma başlamadı: Tagharvest, bir hashtag klasöründeki hiçbir bağlantıyı izlemez. Dosyayı klasörden kaldırın, ardından yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>inputs</name>
    <message>
        <source>The download limit must be a whole number, such as 20; &quot;%1&quot; is not.</source>
        <extracomment>%1 is what was typed.</extracomment>
        <translation>İndirme sınırı 20 gibi bir tam sayı olmalıdır; &quot;%1&quot; bir tam sayı değil.</translation>
    </message>
    <message>
        <source>A hashtag cannot contain / \ &lt; &gt; : &quot; | ? * or control characters; type the hashtag alone, without them.</source>
        <translation>Bir hashtag / \ &lt; &gt; : &quot; | ? * karakterlerini veya denetim karakterlerini içeremez; hashtag&apos;i bu karakterler olmadan, tek başına yazın.</translation>
    </message>
</context>
<context>
    <name>media_downloads</name>
    <message numerus="yes">
        <source>%n file(s): %1 …</source>
        <extracomment>A progress line: %n files being saved at once; %1 is the first one&apos;s name.</extracomment>
        <translation>
            <numerusform>%n dosya: %1 …</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>media_rows</name>
    <message>
        <source>The service listed the video %1 without its video address, so it cannot be saved.</source>
        <extracomment>%1 is a post&apos;s code.</extracomment>
        <translation>Hizmet %1 videosunu video adresi olmadan listeledi; bu nedenle video kaydedilemez.</translation>
    </message>
</context>
<context>
    <name>outcome</name>
    <message>
        <source>All images scraped and saved to images folder</source>
        <translation>Tüm görseller toplandı ve images klasörüne kaydedildi</translation>
    </message>
    <message>
        <source>Stopped before any post was saved.</source>
        <translation>Hiçbir gönderi kaydedilmeden durduruldu.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n dosya</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n post(s) (%2) saved to %1, with their spreadsheet.</source>
        <extracomment>%2 is the number of files, such as &quot;3 files&quot;; %1 is a folder.</extracomment>
        <translation>
            <numerusform>Durduruldu: %n gönderi (%2), elektronik tablosuyla birlikte %1 klasörüne kaydedildi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer ran out of memory during the run. Close other programs and try again.</source>
        <translation>Çalıştırma sırasında bilgisayarın belleği tükendi. Diğer programları kapatıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>The run failed unexpectedly: %1</source>
        <extracomment>%1 is the program&apos;s own description of the failure, in English.</extracomment>
        <translation>Çalıştırma beklenmedik bir şekilde başarısız oldu: %1</translation>
    </message>
</context>
<context>
    <name>output_folders</name>
    <message>
        <source>the system did not say why.</source>
        <extracomment>Put after &quot;Could not … :&quot; in place of the system&apos;s reason for a failure.</extracomment>
        <translation>sistem nedenini bildirmedi.</translation>
    </message>
    <message>
        <source>permission denied. Start Tagharvest from a folder that you can write to, such as your Documents folder.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure.</extracomment>
        <translation>erişim engellendi. Tagharvest&apos;i, Belgeler klasörünüz gibi yazma izniniz olan bir klasörden başlatın.</translation>
    </message>
    <message>
        <source>the path is too long for the system. Use a shorter hashtag, or start Tagharvest from a folder nearer the top of the drive.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure.</extracomment>
        <translation>yol, sistem için fazla uzun. Daha kısa bir hashtag kullanın ya da Tagharvest&apos;i sürücünün köküne daha yakın bir klasörden başlatın.</translation>
    </message>
    <message>
        <source>the disk is full. Check the free disk space, then start again.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure.</extracomment>
        <translation>disk dolu. Boş disk alanını denetleyin, ardından yeniden başlayın.</translation>
    </message>
    <message>
        <source>%1 is open in another program; close it and start again.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure; %1 is a file&apos;s name.</extracomment>
        <translation>%1 başka bir programda açık; dosyayı kapatıp yeniden başlayın.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 açılamadı: %2</translation>
    </message>
    <message>
        <source>Could not lock %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 kilitlenemedi: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 yazılamadı: %2</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>Could not use %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 kullanılamadı: %2</translation>
    </message>
    <message>
        <source>Could not replace %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 yenisiyle değiştirilemedi: %2</translation>
    </message>
    <message>
        <source>Could not read the folder %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 klasörü okunamadı: %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 klasörü oluşturulamadı: %2</translation>
    </message>
    <message>
        <source>Could not save files in the folder %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 klasörüne dosya kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>Could not create a folder in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 içinde klasör oluşturulamadı: %2</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Elektronik tablo %1 klasörüne yazılamadı: %2</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 elektronik tablosu yazılamadı: %2</translation>
    </message>
    <message>
        <source>Could not replace the spreadsheet %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 elektronik tablosu yenisiyle değiştirilemedi: %2</translation>
    </message>
    <message>
        <source>Could not write the CSV file in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>CSV dosyası %1 klasörüne yazılamadı: %2</translation>
    </message>
    <message>
        <source>Could not write the CSV file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 CSV dosyası yazılamadı: %2</translation>
    </message>
    <message>
        <source>Could not replace the CSV file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 CSV dosyası yenisiyle değiştirilemedi: %2</translation>
    </message>
    <message>
        <source>Could not write the JSON file in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>JSON dosyası %1 klasörüne yazılamadı: %2</translation>
    </message>
    <message>
        <source>Could not write the JSON file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 JSON dosyası yazılamadı: %2</translation>
    </message>
    <message>
        <source>Could not replace the JSON file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 JSON dosyası yenisiyle değiştirilemedi: %2</translation>
    </message>
    <message>
        <source>Could not write the checksum manifest in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Sağlama toplamı listesi %1 klasörüne yazılamadı: %2</translation>
    </message>
    <message>
        <source>Could not write the checksum manifest %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 sağlama toplamı listesi yazılamadı: %2</translation>
    </message>
    <message>
        <source>Could not replace the checksum manifest %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 sağlama toplamı listesi yenisiyle değiştirilemedi: %2</translation>
    </message>
    <message>
        <source>Could not write the report page in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Rapor sayfası %1 klasörüne yazılamadı: %2</translation>
    </message>
    <message>
        <source>Could not write the report page %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 rapor sayfası yazılamadı: %2</translation>
    </message>
    <message>
        <source>Could not replace the report page %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>%1 rapor sayfası yenisiyle değiştirilemedi: %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: a file has that name. Move or rename that file, then start again.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1 klasörü oluşturulamadı: bu ada sahip bir dosya var. O dosyayı taşıyın veya yeniden adlandırın, ardından yeniden başlayın.</translation>
    </message>
    <message>
        <source>Could not find your Documents folder: the system did not say where it is. Start Tagharvest from a folder that you can write to.</source>
        <translation>Belgeler klasörünüz bulunamadı: sistem klasörün yerini bildirmedi. Tagharvest&apos;i yazma izniniz olan bir klasörden başlatın.</translation>
    </message>
    <message>
        <source>Could not replace %1: a folder has that name. Move or rename that folder, then start again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>%1 yenisiyle değiştirilemedi: bu ada sahip bir klasör var. O klasörü taşıyın veya yeniden adlandırın, ardından yeniden başlayın.</translation>
    </message>
    <message>
        <source>Could not use the collection record %1: a folder has that name. Move or rename that folder, then start again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>%1 koleksiyon kaydı kullanılamadı: bu ada sahip bir klasör var. O klasörü taşıyın veya yeniden adlandırın, ardından yeniden başlayın.</translation>
    </message>
</context>
<context>
    <name>post_filters</name>
    <message>
        <source>The from date &quot;%1&quot; is not a day written as YYYY-MM-DD, such as 2026-01-31.</source>
        <translation>Başlangıç tarihi &quot;%1&quot;, 2026-01-31 gibi YYYY-AA-GG biçiminde yazılmış bir gün değil.</translation>
    </message>
    <message>
        <source>The until date &quot;%1&quot; is not a day written as YYYY-MM-DD, such as 2026-01-31.</source>
        <translation>Bitiş tarihi &quot;%1&quot;, 2026-01-31 gibi YYYY-AA-GG biçiminde yazılmış bir gün değil.</translation>
    </message>
    <message>
        <source>The from date &quot;%1&quot; is outside the days that posts have: give a day from %2 to %3.</source>
        <translation>Başlangıç tarihi &quot;%1&quot;, gönderilerin olabileceği günlerin dışında: %2 ile %3 arasında bir gün girin.</translation>
    </message>
    <message>
        <source>The until date &quot;%1&quot; is outside the days that posts have: give a day from %2 to %3.</source>
        <translation>Bitiş tarihi &quot;%1&quot;, gönderilerin olabileceği günlerin dışında: %2 ile %3 arasında bir gün girin.</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <extracomment>An option of a run, shown in a list of the options set. %1 and %2 are days, such as 2026-01-31.</extracomment>
        <translation>%1 ile %2 arası</translation>
    </message>
    <message>
        <source>from %1</source>
        <extracomment>An option of a run, shown in a list of the options set. %1 is a day, such as 2026-01-31.</extracomment>
        <translation>%1 tarihinden itibaren</translation>
    </message>
    <message>
        <source>until %1</source>
        <extracomment>An option of a run, shown in a list of the options set. %1 is a day, such as 2026-01-31.</extracomment>
        <translation>%1 tarihine kadar</translation>
    </message>
    <message>
        <source>The date range begins after it ends: from %1 to %2. Swap the two dates.</source>
        <extracomment>%1 and %2 are days, such as 2026-01-31.</extracomment>
        <translation>Tarih aralığı, bittiği günden sonra başlıyor: başlangıç %1, bitiş %2. İki tarihin yerini değiştirin.</translation>
    </message>
</context>
<context>
    <name>record_file</name>
    <message>
        <source>Move it out of the folder or rename it; the next run starts a new record and keeps the files there.</source>
        <translation>Dosyayı klasörün dışına taşıyın veya yeniden adlandırın; bir sonraki çalıştırma yeni bir kayıt başlatır ve oradaki dosyaları korur.</translation>
    </message>
    <message>
        <source>The file %1 is not a Tagharvest collection record, so nothing was checked. Move it out of the folder, then try again.</source>
        <translation>%1 dosyası bir Tagharvest koleksiyon kaydı değil; bu nedenle hiçbir şey denetlenmedi. Dosyayı klasörün dışına taşıyın, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>The file %1 is not a Tagharvest collection record, so nothing was collected. Move it out of the folder, then try again.</source>
        <translation>%1 dosyası bir Tagharvest koleksiyon kaydı değil; bu nedenle hiçbir şey toplanmadı. Dosyayı klasörün dışına taşıyın, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>The collection record %1 was written by a newer version of Tagharvest, so nothing was checked. Check this hashtag with that version.</source>
        <translation>%1 koleksiyon kaydı Tagharvest&apos;in daha yeni bir sürümüyle yazılmış; bu nedenle hiçbir şey denetlenmedi. Bu hashtag&apos;i o sürümle denetleyin.</translation>
    </message>
    <message>
        <source>The collection record %1 was written by a newer version of Tagharvest, so nothing was collected. Collect this hashtag with that version.</source>
        <translation>%1 koleksiyon kaydı Tagharvest&apos;in daha yeni bir sürümüyle yazılmış; bu nedenle hiçbir şey toplanmadı. Bu hashtag&apos;i o sürümle toplayın.</translation>
    </message>
    <message>
        <source>The collection record %1 holds tables, views or triggers that Tagharvest did not put there, so nothing was checked: it may have been changed by another program. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>%1 koleksiyon kaydı, Tagharvest&apos;in oraya koymadığı tablolar, görünümler veya tetikleyiciler içeriyor; bu nedenle hiçbir şey denetlenmedi: kayıt başka bir program tarafından değiştirilmiş olabilir. %2</translation>
    </message>
    <message>
        <source>The collection record %1 holds tables, views or triggers that Tagharvest did not put there, so nothing was collected: it may have been changed by another program. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>%1 koleksiyon kaydı, Tagharvest&apos;in oraya koymadığı tablolar, görünümler veya tetikleyiciler içeriyor; bu nedenle hiçbir şey toplanmadı: kayıt başka bir program tarafından değiştirilmiş olabilir. %2</translation>
    </message>
    <message>
        <source>The collection record %1 belongs to #%2, not to #%3: it was copied from that hashtag&apos;s folder, so nothing was checked. %4</source>
        <extracomment>%1 is a file; %2 and %3 are hashtags; %4 says what to do with the file.</extracomment>
        <translation>%1 koleksiyon kaydı #%3 hashtag&apos;ine değil, #%2 hashtag&apos;ine ait: kayıt o hashtag&apos;in klasöründen kopyalanmış; bu nedenle hiçbir şey denetlenmedi. %4</translation>
    </message>
    <message>
        <source>The collection record %1 belongs to #%2, not to #%3: it was copied from that hashtag&apos;s folder, so nothing was collected. %4</source>
        <extracomment>%1 is a file; %2 and %3 are hashtags; %4 says what to do with the file.</extracomment>
        <translation>%1 koleksiyon kaydı #%3 hashtag&apos;ine değil, #%2 hashtag&apos;ine ait: kayıt o hashtag&apos;in klasöründen kopyalanmış; bu nedenle hiçbir şey toplanmadı. %4</translation>
    </message>
    <message>
        <source>The collection record %1 is a link to another file, so nothing was checked: Tagharvest follows no link in a hashtag folder. Remove the link from the folder, then try again.</source>
        <translation>%1 koleksiyon kaydı başka bir dosyaya giden bir bağlantı; bu nedenle hiçbir şey denetlenmedi: Tagharvest, bir hashtag klasöründeki hiçbir bağlantıyı izlemez. Bağlantıyı klasörden kaldırın, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>The collection record %1 is a link to another file, so nothing was collected: Tagharvest follows no link in a hashtag folder. Remove the link from the folder, then try again.</source>
        <translation>%1 koleksiyon kaydı başka bir dosyaya giden bir bağlantı; bu nedenle hiçbir şey toplanmadı: Tagharvest, bir hashtag klasöründeki hiçbir bağlantıyı izlemez. Bağlantıyı klasörden kaldırın, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>The collection record %1 cannot be written, so nothing was checked. Make the file writable (on Windows: its Properties, clear Read-only), then try again.</source>
        <translation>%1 koleksiyon kaydına yazılamıyor; bu nedenle hiçbir şey denetlenmedi. Dosyayı yazılabilir yapın (Windows&apos;ta: dosyanın Özellikler penceresinde Salt okunur işaretini kaldırın), ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>The collection record %1 cannot be written, so nothing was collected. Make the file writable (on Windows: its Properties, clear Read-only), then try again.</source>
        <translation>%1 koleksiyon kaydına yazılamıyor; bu nedenle hiçbir şey toplanmadı. Dosyayı yazılabilir yapın (Windows&apos;ta: dosyanın Özellikler penceresinde Salt okunur işaretini kaldırın), ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>The collection record %1 is damaged, so nothing was checked. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>%1 koleksiyon kaydı hasarlı; bu nedenle hiçbir şey denetlenmedi. %2</translation>
    </message>
    <message>
        <source>The collection record %1 is damaged, so nothing was collected. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>%1 koleksiyon kaydı hasarlı; bu nedenle hiçbir şey toplanmadı. %2</translation>
    </message>
    <message>
        <source>Could not write the collection record %1: the disk is full. Free some space, then try again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>%1 koleksiyon kaydı yazılamadı: disk dolu. Biraz yer açın, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>The collection record %1 holds a change that a stopped run left unfinished, so nothing was checked. Start a run of this hashtag where its folder can be written (it finishes the change), then try again.</source>
        <translation>%1 koleksiyon kaydı, durdurulan bir çalıştırmanın yarım bıraktığı bir değişiklik içeriyor; bu nedenle hiçbir şey denetlenmedi. Bu hashtag için, klasörüne yazılabilen bir yerde bir çalıştırma başlatın (çalıştırma değişikliği tamamlar), ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>The collection record %1 holds a change that a stopped run left unfinished, so nothing was collected. Start a run of this hashtag where its folder can be written (it finishes the change), then try again.</source>
        <translation>%1 koleksiyon kaydı, durdurulan bir çalıştırmanın yarım bıraktığı bir değişiklik içeriyor; bu nedenle hiçbir şey toplanmadı. Bu hashtag için, klasörüne yazılabilen bir yerde bir çalıştırma başlatın (çalıştırma değişikliği tamamlar), ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>The collection record %1 is held by another program, which is writing to it, so nothing was checked. Close that program (a database viewer, a backup or sync tool), then try again.</source>
        <translation>%1 koleksiyon kaydı, ona yazmakta olan başka bir program tarafından kullanılıyor; bu nedenle hiçbir şey denetlenmedi. O programı (bir veritabanı görüntüleyicisi, bir yedekleme veya eşitleme aracı) kapatın, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>The collection record %1 is held by another program, which is writing to it, so nothing was collected. Close that program (a database viewer, a backup or sync tool), then try again.</source>
        <translation>%1 koleksiyon kaydı, ona yazmakta olan başka bir program tarafından kullanılıyor; bu nedenle hiçbir şey toplanmadı. O programı (bir veritabanı görüntüleyicisi, bir yedekleme veya eşitleme aracı) kapatın, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>Could not use the collection record %1: %2. Check that the folder can be written to, then try again.</source>
        <extracomment>%1 is a file; %2 the database&apos;s own words for the failure, in English.</extracomment>
        <translation>%1 koleksiyon kaydı kullanılamadı: %2. Klasöre yazılabildiğini denetleyin, ardından yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>refusals</name>
    <message>
        <source>You can still collect it from what your own browser received: open the hashtag&apos;s page in your browser, save it as a browser capture (a HAR file) and import that (&quot;Import browser capture…&quot; in the window, --from-capture on the command line; the README says how).</source>
        <translation>Yine de hashtag&apos;i kendi tarayıcınızın aldığı verilerden toplayabilirsiniz: hashtag&apos;in sayfasını tarayıcınızda açın, bir tarayıcı yakalaması (HAR dosyası) olarak kaydedin ve bunu içe aktarın (pencerede &quot;Tarayıcı yakalaması içe aktar…&quot;, komut satırında --from-capture; nasıl yapılacağı README dosyasında anlatılıyor).</translation>
    </message>
    <message>
        <source>The service has flagged this network and refuses its requests for now. Try again much later, for instance tomorrow.</source>
        <translation>Hizmet bu ağı işaretlemiş ve şimdilik bu ağdan gelen istekleri reddediyor. Çok daha sonra, örneğin yarın yeniden deneyin.</translation>
    </message>
    <message>
        <source>The service shows #%1 only to signed-in users right now. Tagharvest works without an account, so it cannot list this hashtag itself. %2</source>
        <extracomment>%1 is the hashtag; %2 says how to collect it from the browser instead.</extracomment>
        <translation>Hizmet #%1 hashtag&apos;ini şu anda yalnızca oturum açmış kullanıcılara gösteriyor. Tagharvest hesap olmadan çalışır; bu nedenle bu hashtag&apos;i kendisi listeleyemez. %2</translation>
    </message>
    <message>
        <source>The service did not find the hashtag &quot;%1&quot;, or it has retired the interface that Tagharvest uses; the two cannot be told apart. %2</source>
        <extracomment>%1 is the hashtag; %2 says how to collect it from the browser instead.</extracomment>
        <translation>Hizmet &quot;%1&quot; hashtag&apos;ini bulamadı ya da Tagharvest&apos;in kullandığı arayüzü kullanımdan kaldırdı; bu ikisi birbirinden ayırt edilemiyor. %2</translation>
    </message>
    <message>
        <source>Cannot reach the service: it keeps failing. Check the connection and try again later.</source>
        <translation>Hizmete ulaşılamıyor: denemeler sürekli başarısız oluyor. Bağlantıyı denetleyin ve daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>The service answered in a form Tagharvest does not understand.</source>
        <translation>Hizmet, Tagharvest&apos;in anlamadığı bir biçimde yanıt verdi.</translation>
    </message>
    <message>
        <source>Type a hashtag to search for; it is empty.</source>
        <translation>Aranacak bir hashtag yazın; hashtag alanı boş.</translation>
    </message>
    <message>
        <source>The service does not know the hashtag &quot;%1&quot;.</source>
        <extracomment>%1 is the hashtag.</extracomment>
        <translation>Hizmet &quot;%1&quot; hashtag&apos;ini tanımıyor.</translation>
    </message>
    <message>
        <source>The service asks us to slow down. Try again later, in a few hours.</source>
        <translation>Hizmet bizden yavaşlamamızı istiyor. Daha sonra, birkaç saat içinde yeniden deneyin.</translation>
    </message>
    <message numerus="yes">
        <source>The service asks us to slow down. Try again in about %n minute(s).</source>
        <translation>
            <numerusform>Hizmet bizden yavaşlamamızı istiyor. Yaklaşık %n dakika sonra yeniden deneyin.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot reach the service. Check the connection and try again.</source>
        <translation>Hizmete ulaşılamıyor. Bağlantıyı denetleyin ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>The secure connection to the service failed (%1); a proxy or firewall that inspects secure connections can cause this. Ask your IT department whether Tagharvest may reach the service.</source>
        <extracomment>%1 is the network library&apos;s own description of the failure, in English.</extracomment>
        <translation>Hizmetle güvenli bağlantı kurulamadı (%1); güvenli bağlantıları inceleyen bir ara sunucu (proxy) veya güvenlik duvarı buna neden olabilir. Tagharvest&apos;in hizmete erişmesine izin verilip verilmediğini BT bölümünüze sorun.</translation>
    </message>
    <message>
        <source>The proxy server of this network refused to let Tagharvest through: it asks for a sign-in that your Windows account did not satisfy. Ask your IT department to let Tagharvest use the proxy.</source>
        <translation>Bu ağın ara sunucusu (proxy) Tagharvest&apos;in geçişine izin vermedi: Windows hesabınızın karşılamadığı bir oturum açma istiyor. BT bölümünüzden Tagharvest&apos;in ara sunucuyu kullanmasına izin vermesini isteyin.</translation>
    </message>
    <message>
        <source>Cannot reach the service; trying again</source>
        <translation>Hizmete ulaşılamıyor; yeniden deneniyor</translation>
    </message>
    <message>
        <source>The connection failed; trying again</source>
        <translation>Bağlantı başarısız oldu; yeniden deneniyor</translation>
    </message>
    <message>
        <source>The service asks us to slow down</source>
        <translation>Hizmet bizden yavaşlamamızı istiyor</translation>
    </message>
    <message>
        <source>The service is having trouble; trying again</source>
        <translation>Hizmette sorun var; yeniden deneniyor</translation>
    </message>
    <message>
        <source>The service gave a media address that Tagharvest does not fetch, for %1.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>Hizmet, %1 için Tagharvest&apos;in indirmediği bir medya adresi verdi.</translation>
    </message>
    <message>
        <source>The service offered %1 larger than any of its pictures or videos, so it was not saved.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>Hizmet %1 dosyasını, hizmetteki herhangi bir resim veya videodan daha büyük olarak sundu; bu nedenle dosya kaydedilmedi.</translation>
    </message>
    <message>
        <source>Could not download %1: the connection failed.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>%1 indirilemedi: bağlantı başarısız oldu.</translation>
    </message>
    <message>
        <source>A download failed; trying again</source>
        <translation>Bir indirme başarısız oldu; yeniden deneniyor</translation>
    </message>
    <message>
        <source>Could not download %1: too many redirects.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>%1 indirilemedi: çok fazla yönlendirme.</translation>
    </message>
    <message>
        <source>Could not download %1: the service answered HTTP %2.</source>
        <extracomment>%1 is the name of a file; %2 an HTTP status code, such as 404.</extracomment>
        <translation>%1 indirilemedi: hizmet HTTP %2 yanıtı verdi.</translation>
    </message>
</context>
<context>
    <name>report_chart</name>
    <message numerus="yes">
        <source>%1: %Ln post(s)</source>
        <translation>
            <numerusform>%1: %Ln gönderi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln post has no time.</source>
        <extracomment>Said of exactly one post.</extracomment>
        <translation>
            <numerusform>%Ln gönderinin zamanı bilinmiyor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln posts have no time.</source>
        <translation>
            <numerusform>%Ln gönderinin zamanı bilinmiyor.</numerusform>
        </translation>
    </message>
    <message>
        <source>No post has a time.</source>
        <translation>Hiçbir gönderinin zamanı bilinmiyor.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln day has posts; the most on one day is %1.</source>
        <extracomment>Said of exactly one day.</extracomment>
        <translation>
            <numerusform>%Ln günde gönderi var; tek bir gündeki en yüksek sayı %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days have posts; the most on one day is %1.</source>
        <translation>
            <numerusform>%Ln günde gönderi var; tek bir gündeki en yüksek sayı %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Posts per day, %1 to %2</source>
        <translation>Günlük gönderi sayısı, %1 – %2</translation>
    </message>
    <message>
        <source>The table beside the chart gives each day&apos;s number.</source>
        <translation>Grafiğin yanındaki tablo her günün sayısını verir.</translation>
    </message>
    <message numerus="yes">
        <source>%1 to %2, at most %Ln post(s) a day (UTC)</source>
        <translation>
            <numerusform>%1 – %2, günde en fazla %Ln gönderi (UTC)</numerusform>
        </translation>
    </message>
    <message>
        <source>Posts per day (UTC)</source>
        <translation>Günlük gönderi sayısı (UTC)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>Posts</source>
        <translation>Gönderiler</translation>
    </message>
</context>
<context>
    <name>report_page</name>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln bayt</numerusform>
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
        <translation>Yok.</translation>
    </message>
    <message>
        <source>Posts</source>
        <translation>Gönderiler</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videolar</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Posted</source>
        <translation>Paylaşım zamanı</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>from the first post&apos;s time to the last&apos;s</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>no times known</source>
        <translation>zaman bilinmiyor</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Çalıştırmalar</translation>
    </message>
    <message>
        <source>(not in the folder)</source>
        <translation>(klasörde yok)</translation>
    </message>
    <message>
        <source>%1 — %2, %3</source>
        <comment>a file that is the same as others, its post&apos;s owner and shortcode</comment>
        <translation>%1 — %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln file(s) more</source>
        <translation>
            <numerusform>ve %Ln dosya daha</numerusform>
        </translation>
    </message>
    <message>
        <source>No file is the same as another.</source>
        <translation>Hiçbir dosya bir başkasıyla aynı değil.</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln group(s) of files more</source>
        <translation>
            <numerusform>ve %Ln dosya grubu daha</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>a post&apos;s shortcode, its owner, and its files no longer in the folder</comment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>Every file is in the folder.</source>
        <translation>Tüm dosyalar klasörde.</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln post(s) more</source>
        <translation>
            <numerusform>ve %Ln gönderi daha</numerusform>
        </translation>
    </message>
    <message>
        <source>No run is recorded.</source>
        <translation>Kayıtlı çalıştırma yok.</translation>
    </message>
    <message numerus="yes">
        <source>The latest %1 runs of %2; the %Ln earlier run is in the folder&apos;s record.</source>
        <extracomment>Said of exactly one earlier run.</extracomment>
        <translation>
            <numerusform>%2 çalıştırmanın son %1 tanesi; daha önceki %Ln çalıştırma klasörün koleksiyon kaydında.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The latest %1 runs of %2; the %Ln earlier runs are in the folder&apos;s record.</source>
        <translation>
            <numerusform>%2 çalıştırmanın son %1 tanesi; daha önceki %Ln çalıştırma klasörün koleksiyon kaydında.</numerusform>
        </translation>
    </message>
    <message>
        <source>Began (UTC)</source>
        <translation>Başlangıç (UTC)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>New posts</source>
        <translation>Yeni gönderiler</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Atlanan</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Nasıl sona erdi</translation>
    </message>
    <message>
        <source>Posts from</source>
        <translation>Gönderilerin kaynağı</translation>
    </message>
    <message>
        <source>none</source>
        <comment>a run&apos;s options when it had none</comment>
        <translation>yok</translation>
    </message>
    <message>
        <source>the service&apos;s listing</source>
        <comment>where a run&apos;s posts came from</comment>
        <translation>hizmetin listesi</translation>
    </message>
    <message>
        <source>The contact sheet shows the first %1 posts of %2, as many as a page a browser can open holds; the spreadsheet lists them all.</source>
        <translation>Küçük resimler bölümü %2 gönderinin ilk %1 tanesini gösterir; bu, bir tarayıcının açabileceği bir sayfaya sığan kadardır. Elektronik tablo hepsini listeler.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln caption is cut here to their first %1 bytes, so that the page stays small enough to open quickly; the caption filter searches those, and the spreadsheet has every caption whole.</source>
        <extracomment>Said of exactly one caption.</extracomment>
        <translation>
            <numerusform>%Ln açıklama burada ilk %1 bayta kısaltıldı; böylece sayfa hızlıca açılabilecek kadar küçük kalır. Açıklama filtresi bu kısımlarda arar; elektronik tabloda ise her açıklama eksiksiz yer alır.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln captions are cut here to their first %1 bytes, so that the page stays small enough to open quickly; the caption filter searches those, and the spreadsheet has every caption whole.</source>
        <translation>
            <numerusform>%Ln açıklama burada ilk %1 bayta kısaltıldı; böylece sayfa hızlıca açılabilecek kadar küçük kalır. Açıklama filtresi bu kısımlarda arar; elektronik tabloda ise her açıklama eksiksiz yer alır.</numerusform>
        </translation>
    </message>
    <message>
        <source>Contact sheet</source>
        <translation>Küçük resimler</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtreler</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>of file: pictures or videos</comment>
        <translation>Tür</translation>
    </message>
    <message>
        <source>any</source>
        <comment>kind of file</comment>
        <translation>tümü</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>resimler</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>videolar</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Hashtag</translation>
    </message>
    <message>
        <source>From</source>
        <comment>the first day a filter lets through</comment>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>To</source>
        <comment>the last day a filter lets through</comment>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>the filters</comment>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Sayfalar</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message>
        <source>Arrow keys left and right, or Page Up and Page Down, turn the pages.</source>
        <translation>Sayfaları sol ve sağ ok tuşlarıyla ya da Page Up ve Page Down tuşlarıyla çevirebilirsiniz.</translation>
    </message>
    <message>
        <source>Not in the folder</source>
        <comment>a tile whose file is no longer in the folder</comment>
        <translation>Klasörde yok</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Videoyu oynat</translation>
    </message>
    <message>
        <source>Play %1</source>
        <comment>the play button&apos;s label for a screen reader; %1 the video&apos;s file name</comment>
        <translation>Oynat: %1</translation>
    </message>
    <message>
        <source>(no owner)</source>
        <translation>(hesap yok)</translation>
    </message>
    <message>
        <source>from a browser capture</source>
        <comment>where a post came from</comment>
        <translation>tarayıcı yakalamasından</translation>
    </message>
    <message>
        <source>listed by the service</source>
        <comment>where a post came from</comment>
        <translation>hizmetin listesinden</translation>
    </message>
    <message>
        <source>file</source>
        <comment>a tile&apos;s link to its file</comment>
        <translation>dosya</translation>
    </message>
    <message>
        <source>post</source>
        <comment>a tile&apos;s link to its post on the service</comment>
        <translation>gönderi</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>your time: %1</source>
        <comment>a time in the reader&apos;s own time zone, beside the UTC one</comment>
        <translation>yerel saatiniz: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) shown of %1</source>
        <translation>
            <numerusform>%1 dosyadan %Ln tanesi gösteriliyor</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1 — Tagharvest report</source>
        <comment>the page&apos;s title; %1 the hashtag</comment>
        <translation>#%1 — Tagharvest raporu</translation>
    </message>
    <message>
        <source>Written %1 from the folder&apos;s record.</source>
        <comment>%1 the time it was written</comment>
        <translation>Klasörün koleksiyon kaydından oluşturulma zamanı: %1.</translation>
    </message>
    <message>
        <source>Posts per day</source>
        <translation>Günlük gönderi sayısı</translation>
    </message>
    <message>
        <source>Hashtags that come with #%1</source>
        <translation>#%1 ile birlikte kullanılan hashtag&apos;ler</translation>
    </message>
    <message>
        <source>Owners who post most</source>
        <translation>En çok gönderi paylaşan hesaplar</translation>
    </message>
    <message>
        <source>Files that are the same file</source>
        <translation>Birbirinin aynısı olan dosyalar</translation>
    </message>
    <message>
        <source>Posts whose files are no longer in the folder</source>
        <translation>Dosyaları artık klasörde olmayan gönderiler</translation>
    </message>
</context>
<context>
    <name>run_context</name>
    <message>
        <source>found #%1</source>
        <extracomment>A progress line: the service knows the hashtag %1.</extracomment>
        <translation>#%1 bulundu</translation>
    </message>
    <message>
        <source>post %1: %2</source>
        <extracomment>A progress line: %1 is the post&apos;s number in the run, %2 its code.</extracomment>
        <translation>gönderi %1: %2</translation>
    </message>
    <message>
        <source>post %1 of %2: %3</source>
        <extracomment>A progress line: post %1 of at most %2 is taken; %3 is its code.</extracomment>
        <translation>gönderi %1/%2: %3</translation>
    </message>
    <message>
        <source>%1: waiting %2 s</source>
        <extracomment>A progress line: %1 says why the run waits, %2 how many seconds.</extracomment>
        <translation>%1: %2 sn bekleniyor</translation>
    </message>
</context>
<context>
    <name>scheduler</name>
    <message>
        <source>The service address holds a user name or password; Tagharvest never signs in, so give the address without them.</source>
        <translation>Hizmet adresi bir kullanıcı adı veya parola içeriyor; Tagharvest hiçbir zaman oturum açmaz, bu nedenle adresi bunlar olmadan verin.</translation>
    </message>
    <message>
        <source>The service address &quot;%1&quot; is not an http or https address.</source>
        <extracomment>%1 is the address that was given.</extracomment>
        <translation>&quot;%1&quot; hizmet adresi bir http veya https adresi değil.</translation>
    </message>
    <message>
        <source>Pausing between requests, as a person would</source>
        <translation>Bir insanın yapacağı gibi istekler arasında ara veriliyor</translation>
    </message>
</context>
<context>
    <name>scrape</name>
    <message>
        <source>The download limit cannot be negative; type 0 or more.</source>
        <translation>İndirme sınırı negatif olamaz; 0 veya daha büyük bir sayı yazın.</translation>
    </message>
    <message numerus="yes">
        <source>Going on where the last run stopped, passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>Son çalıştırmanın durduğu yerden devam ediliyor; daha önce toplanmış %n gönderi atlanıyor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The service no longer takes the place where the last run stopped, so the listing starts from the top, passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>Hizmet, son çalıştırmanın durduğu yeri artık kabul etmiyor; bu nedenle liste baştan başlıyor ve daha önce toplanmış %n gönderi atlanıyor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The last run stopped under other settings (service address, kind or days), so the listing starts from the top, passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>Son çalıştırma başka ayarlarla (hizmet adresi, tür veya günler) durdu; bu nedenle liste baştan başlıyor ve daha önce toplanmış %n gönderi atlanıyor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only new posts: passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>Yalnızca yeni gönderiler: daha önce toplanmış %n gönderi atlanıyor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The capture %1 ends in the middle, as if its saving was cut short: the %n entries that were whole were read.</source>
        <extracomment>%1 is a file; %n the entries of the capture that were read whole.</extracomment>
        <translation>
            <numerusform>%1 yakalaması, kaydedilmesi yarıda kesilmiş gibi ortada bitiyor: eksiksiz olan %n girdi okundu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The capture holds %n post(s).</source>
        <translation>
            <numerusform>Yakalamada %n gönderi var.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The captures hold %n post(s) in all.</source>
        <translation>
            <numerusform>Yakalamalarda toplam %n gönderi var.</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture %1 holds the service&apos;s sign-in or checkpoint page and no answer with posts: the browser was not showing the hashtag. Open the hashtag&apos;s page in your browser, scroll through it, then save the capture again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>%1 yakalaması hizmetin oturum açma veya güvenlik denetimi sayfasını içeriyor, gönderi içeren hiçbir yanıt içermiyor: tarayıcı hashtag&apos;i göstermiyordu. Hashtag&apos;in sayfasını tarayıcınızda açın, sayfayı sonuna doğru kaydırın, ardından yakalamayı yeniden kaydedin.</translation>
    </message>
    <message>
        <source>The browser did not keep the bodies of the service&apos;s answers in %1: Chrome and Edge keep about 200 MB of them and drop the oldest, and Firefox cuts each at 1 MB unless devtools.netmonitor.responseBodyLimit is raised. Save a shorter capture (in Firefox, raise the limit first) and import it.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Tarayıcı, %1 dosyasında hizmetin yanıtlarının içeriklerini saklamamış: Chrome ve Edge bunların yaklaşık 200 MB&apos;ını saklar ve en eskilerini atar; Firefox ise devtools.netmonitor.responseBodyLimit yükseltilmedikçe her birini 1 MB&apos;ta keser. Daha kısa bir yakalama kaydedin (Firefox&apos;ta önce sınırı yükseltin) ve onu içe aktarın.</translation>
    </message>
    <message>
        <source>The capture %1 holds no answer of the service: it was saved from another tab, or the developer tools were opened after the page. Open the developer tools first, then the hashtag&apos;s page, scroll, and save the capture again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>%1 yakalamasında hizmetten gelen hiçbir yanıt yok: yakalama başka bir sekmeden kaydedilmiş ya da geliştirici araçları sayfadan sonra açılmış. Önce geliştirici araçlarını, sonra hashtag&apos;in sayfasını açın, sayfayı kaydırın ve yakalamayı yeniden kaydedin.</translation>
    </message>
    <message numerus="yes">
        <source>The capture %1 holds %n answers of the service (%2) but no post in them: the service may have changed the form of its answers. The log names every answer seen; please report them.</source>
        <extracomment>%1 is a file; %2 the addresses of the first answers, as the service names them.</extracomment>
        <translation>
            <numerusform>%1 yakalaması hizmetin %n yanıtını (%2) içeriyor, ancak bunlarda hiç gönderi yok: hizmet yanıtlarının biçimini değiştirmiş olabilir. Günlük dosyası, görülen her yanıtı adıyla listeler; lütfen bunları bildirin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n post in the capture does not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of one post; the sentence for more has its own text.</extracomment>
        <translation>
            <numerusform>Yakalamadaki %n gönderinin açıklamasında #%1 yok; &quot;açıklamaya bakılmaksızın&quot; seçeneği (--any-caption) bunları da alır.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n posts in the capture do not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of more than one post.</extracomment>
        <translation>
            <numerusform>Yakalamadaki %n gönderinin açıklamasında #%1 yok; &quot;açıklamaya bakılmaksızın&quot; seçeneği (--any-caption) bunları da alır.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n post in the captures does not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of one post; the sentence for more has its own text.</extracomment>
        <translation>
            <numerusform>Yakalamalardaki %n gönderinin açıklamasında #%1 yok; &quot;açıklamaya bakılmaksızın&quot; seçeneği (--any-caption) bunları da alır.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n posts in the captures do not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of more than one post.</extracomment>
        <translation>
            <numerusform>Yakalamalardaki %n gönderinin açıklamasında #%1 yok; &quot;açıklamaya bakılmaksızın&quot; seçeneği (--any-caption) bunları da alır.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not saved: %n file(s) whose addresses had expired, and their posts. Save a fresh capture in your browser and import it right after.</source>
        <translation>
            <numerusform>Kaydedilmedi: adreslerinin süresi dolmuş %n dosya ve bunların gönderileri. Tarayıcınızda yeni bir yakalama kaydedin ve hemen ardından içe aktarın.</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture %1 holds your browser&apos;s cookies, which can sign in as you: Tagharvest read none of them. Delete the file now that it is imported.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>%1 yakalaması tarayıcınızın çerezlerini içeriyor; bu çerezlerle sizin adınıza oturum açılabilir: Tagharvest bunların hiçbirini okumadı. Dosya içe aktarıldığına göre onu şimdi silin.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking: the last %n post(s) of the listing were all outside the dates from %1 to %2.</source>
        <extracomment>%1 and %2 are days, such as 2026-01-31.</extracomment>
        <translation>
            <numerusform>Arama durduruldu: listedeki son %n gönderinin tümü seçilen tarih aralığının (%1 ile %2 arası) dışındaydı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking: the last %n post(s) of the listing were all outside the dates from %1.</source>
        <extracomment>%1 is a day, such as 2026-01-31.</extracomment>
        <translation>
            <numerusform>Arama durduruldu: listedeki son %n gönderinin tümü seçilen tarih aralığının (%1 tarihinden itibaren) dışındaydı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking: the last %n post(s) of the listing were all outside the dates until %1.</source>
        <extracomment>%1 is a day, such as 2026-01-31.</extracomment>
        <translation>
            <numerusform>Arama durduruldu: listedeki son %n gönderinin tümü seçilen tarih aralığının (%1 tarihine kadar) dışındaydı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every media address of the posts to take had expired (%n file(s)): the service signs its addresses for some days, videos for less. Save a fresh capture in your browser and import it right after.</source>
        <translation>
            <numerusform>Alınacak gönderilerin tüm medya adreslerinin süresi dolmuştu (%n dosya): hizmet adreslerini birkaç günlüğüne, videolarınkini daha kısa süreliğine imzalar. Tarayıcınızda yeni bir yakalama kaydedin ve hemen ardından içe aktarın.</numerusform>
        </translation>
    </message>
    <message>
        <source>only new posts</source>
        <translation>yalnızca yeni gönderiler</translation>
    </message>
    <message>
        <source>only pictures</source>
        <translation>yalnızca resimler</translation>
    </message>
    <message>
        <source>only videos</source>
        <translation>yalnızca videolar</translation>
    </message>
    <message>
        <source>also CSV and JSON</source>
        <translation>ayrıca CSV ve JSON</translation>
    </message>
    <message>
        <source>also CSV</source>
        <translation>ayrıca CSV</translation>
    </message>
    <message>
        <source>also JSON</source>
        <translation>ayrıca JSON</translation>
    </message>
    <message>
        <source>no report page</source>
        <translation>rapor sayfası yok</translation>
    </message>
    <message>
        <source>any caption</source>
        <translation>açıklamaya bakılmaksızın</translation>
    </message>
</context>
<context>
    <name>service_answers</name>
    <message>
        <source>The service answered in a form Tagharvest does not understand (%1).</source>
        <extracomment>%1 is what was wrong in the answer, in English: a detail for whoever reads the answer&apos;s fields.</extracomment>
        <translation>Hizmet, Tagharvest&apos;in anlamadığı bir biçimde yanıt verdi (%1).</translation>
    </message>
    <message>
        <source>The service sent the multi-media post %1 without its &quot;%2&quot; field.</source>
        <extracomment>%1 is a post&apos;s code; %2 the name of a field of the service&apos;s answer.</extracomment>
        <translation>Hizmet %1 çoklu medya gönderisini &quot;%2&quot; alanı olmadan gönderdi.</translation>
    </message>
    <message>
        <source>The service sent the multi-media post %1 with a malformed list of items.</source>
        <extracomment>%1 is a post&apos;s code.</extracomment>
        <translation>Hizmet %1 çoklu medya gönderisini bozuk bir öğe listesiyle gönderdi.</translation>
    </message>
    <message numerus="yes">
        <source>The service sent the multi-media post %1 with %n item(s), more than any post of the service holds (%2).</source>
        <extracomment>%1 is a post&apos;s code; %2 the most items a post of the service holds.</extracomment>
        <translation>
            <numerusform>Hizmet %1 çoklu medya gönderisini %n öğeyle gönderdi; bu, hizmetteki bir gönderinin içerebileceğinden (%2) fazla.</numerusform>
        </translation>
    </message>
    <message>
        <source>The service sent the multi-media post %1 with a malformed address.</source>
        <extracomment>%1 is a post&apos;s code.</extracomment>
        <translation>Hizmet %1 çoklu medya gönderisini bozuk bir adresle gönderdi.</translation>
    </message>
</context>
<context>
    <name>sheet_and_report</name>
    <message>
        <source>This run&apos;s files are saved in %1, but the spreadsheet there was not replaced, so they are not listed in it. A later run for the same hashtag lists them.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Bu çalıştırmanın dosyaları %1 klasörüne kaydedildi, ancak oradaki elektronik tablo yenisiyle değiştirilmedi; bu nedenle dosyalar elektronik tabloda listelenmiyor. Aynı hashtag için daha sonraki bir çalıştırma onları listeler.</translation>
    </message>
</context>
<context>
    <name>spreadsheet</name>
    <message>
        <source>Could not write the spreadsheet %1: %2</source>
        <extracomment>%1 is a file; %2 the spreadsheet library&apos;s own words for the failure, in English.</extracomment>
        <translation>%1 elektronik tablosu yazılamadı: %2</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: the folder %2 does not exist.</source>
        <extracomment>%1 is a file; %2 the folder it goes in.</extracomment>
        <translation>%1 elektronik tablosu yazılamadı: %2 klasörü yok.</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: the file could not be created.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>%1 elektronik tablosu yazılamadı: dosya oluşturulamadı.</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: the worksheet could not be created.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>%1 elektronik tablosu yazılamadı: çalışma sayfası oluşturulamadı.</translation>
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
        <translation>İndirme Sınırı</translation>
    </message>
    <message>
        <source>Number of images to download</source>
        <translation>İndirilecek görsel sayısı</translation>
    </message>
    <message>
        <source>Hashtag Term To Search</source>
        <translation>Aranacak Hashtag Terimi</translation>
    </message>
    <message>
        <source>Do not include the #</source>
        <translation># işaretini yazmayın</translation>
    </message>
    <message>
        <source>START</source>
        <translation>BAŞLAT</translation>
    </message>
    <message>
        <source>Collects the posts of the hashtag, up to the download limit</source>
        <translation>Hashtag&apos;in gönderilerini indirme sınırına kadar toplar</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Eğitim</translation>
    </message>
    <message>
        <source>Opens the training page in your web browser</source>
        <translation>Eğitim sayfasını web tarayıcınızda açar</translation>
    </message>
    <message>
        <source>Options…</source>
        <translation>Seçenekler…</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Only new posts, pictures or videos, a range of days, CSV and JSON files</source>
        <translation>Yalnızca yeni gönderiler, resimler veya videolar, gün aralığı, CSV ve JSON dosyaları</translation>
    </message>
    <message>
        <source>Import browser capture…</source>
        <translation>Tarayıcı yakalaması içe aktar…</translation>
    </message>
    <message>
        <source>Import browser capture</source>
        <translation>Tarayıcı yakalaması içe aktar</translation>
    </message>
    <message>
        <source>Collects the hashtag from what your own browser received, saved as a HAR file; you can also drop the file on this window</source>
        <translation>Hashtag&apos;i, kendi tarayıcınızın aldığı ve HAR dosyası olarak kaydedilen verilerden toplar; ayrıca dosyayı bu pencereye sürükleyip bırakabilirsiniz</translation>
    </message>
    <message>
        <source>Options set</source>
        <translation>Ayarlanan seçenekler</translation>
    </message>
    <message>
        <source>Browser captures (*.har);;All files (*)</source>
        <translation>Tarayıcı yakalamaları (*.har);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>

The details of this run are in the log %1.</source>
        <translation>

Bu çalıştırmanın ayrıntıları %1 günlük dosyasında.</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Raporu aç</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>

Close the spreadsheet in the other program, then press Retry. Cancel keeps the earlier spreadsheet; this run&apos;s files stay saved.</source>
        <translation>

Elektronik tabloyu diğer programda kapatın, ardından Yeniden Dene düğmesine basın. İptal, önceki elektronik tabloyu korur; bu çalıştırmanın dosyaları kayıtlı kalır.</translation>
    </message>
</context>
<context>
    <name>tagharvest::options_dialog</name>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Only posts that this hashtag&apos;s folder does not hold yet</source>
        <translation>Yalnızca bu hashtag&apos;in klasöründe henüz olmayan gönderiler</translation>
    </message>
    <message>
        <source>Goes on where the last such run was stopped, and lists the whole collection in the spreadsheet</source>
        <translation>Bu türden son çalıştırmanın durdurulduğu yerden devam eder ve koleksiyonun tamamını elektronik tabloda listeler</translation>
    </message>
    <message>
        <source>Pictures and videos</source>
        <translation>Resimler ve videolar</translation>
    </message>
    <message>
        <source>Only pictures</source>
        <translation>Yalnızca resimler</translation>
    </message>
    <message>
        <source>Only videos</source>
        <translation>Yalnızca videolar</translation>
    </message>
    <message>
        <source>A post of several items counts when all its items are of that kind</source>
        <translation>Birden çok öğeden oluşan bir gönderi, tüm öğeleri o türdense sayılır</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>A CSV file for Excel (instagram_data.csv)</source>
        <translation>Excel için bir CSV dosyası (instagram_data.csv)</translation>
    </message>
    <message>
        <source>A JSON file for scripts (instagram_data.json)</source>
        <translation>Betikler için bir JSON dosyası (instagram_data.json)</translation>
    </message>
    <message>
        <source>A report page to open in a browser (tagharvest-report.html)</source>
        <translation>Tarayıcıda açılacak bir rapor sayfası (tagharvest-report.html)</translation>
    </message>
    <message>
        <source>Also posts whose caption does not carry the hashtag</source>
        <translation>Açıklamasında hashtag bulunmayan gönderiler de</translation>
    </message>
    <message>
        <source>A browser capture holds whatever the page showed; without this, an import takes only the posts whose caption carries the hashtag</source>
        <translation>Tarayıcı yakalaması, sayfanın gösterdiği her şeyi içerir; bu seçenek olmadan içe aktarma yalnızca açıklamasında hashtag bulunan gönderileri alır</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Days (UTC):</source>
        <translation>Günler (UTC):</translation>
    </message>
    <message>
        <source>Also write:</source>
        <translation>Ayrıca yaz:</translation>
    </message>
    <message>
        <source>Imports:</source>
        <translation>İçe aktarmalar:</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Sistemin dili</translation>
    </message>
    <message>
        <source>Tagharvest speaks the chosen language from its next start.</source>
        <translation>Tagharvest, seçilen dili bir sonraki açılışından itibaren kullanır.</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Dil:</translation>
    </message>
</context>
<context>
    <name>tagharvest::progress_view</name>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Stops the run, keeping the posts saved so far</source>
        <translation>Çalıştırmayı durdurur; o ana kadar kaydedilen gönderiler korunur</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>Durduruluyor</translation>
    </message>
    <message>
        <source>Saving posts</source>
        <translation>Gönderiler kaydediliyor</translation>
    </message>
    <message>
        <source>Saved %1 of at most %2 posts</source>
        <translation>En fazla %2 gönderiden %1 tanesi kaydedildi</translation>
    </message>
    <message>
        <source>Saved %1 posts</source>
        <translation>%1 gönderi kaydedildi</translation>
    </message>
    <message>
        <source>Spreadsheet written</source>
        <translation>Elektronik tablo yazıldı</translation>
    </message>
    <message>
        <source>Looking up #%1</source>
        <translation>#%1 aranıyor</translation>
    </message>
    <message>
        <source>Found #%1</source>
        <translation>#%1 bulundu</translation>
    </message>
    <message>
        <source>%1 (%2 s)</source>
        <extracomment>a wait&apos;s reason, then the seconds left: &quot;The service asks us to slow down (42 s)&quot;</extracomment>
        <translation>%1 (%2 sn)</translation>
    </message>
</context>
<context>
    <name>verify</name>
    <message>
        <source>There is no collection of #%1 to check in %2: its folder holds no record. Start the check where that run was started.</source>
        <extracomment>%1 is the hashtag; %2 its folder.</extracomment>
        <translation>%2 klasöründe denetlenecek bir #%1 koleksiyonu yok: klasörde koleksiyon kaydı bulunmuyor. Denetimi, o çalıştırmanın başlatıldığı yerde başlatın.</translation>
    </message>
    <message>
        <source>changed: %1</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>değişmiş: %1</translation>
    </message>
    <message>
        <source>missing: %1</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>eksik: %1</translation>
    </message>
    <message>
        <source>not in the record: %1</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>kayıtta yok: %1</translation>
    </message>
    <message>
        <source>checksum unreadable: %1 (the record holds something else in its place, so it cannot be shown to be as collected)</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>sağlama toplamı okunamıyor: %1 (kayıtta onun yerinde başka bir şey var; bu nedenle dosyanın toplandığı gibi olduğu gösterilemiyor)</translation>
    </message>
    <message numerus="yes">
        <source>%n file has no checksum in the record (saved before Tagharvest kept checksums, or found whole in the folder); only whether they are there was checked.</source>
        <extracomment>Said of one file; the sentence for more has its own text.</extracomment>
        <translation>
            <numerusform>%n dosyanın kayıtta sağlama toplamı yok (Tagharvest sağlama toplamlarını tutmaya başlamadan önce kaydedilmiş ya da klasörde eksiksiz bulunmuş); yalnızca dosyaların yerinde olup olmadığı denetlendi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files have no checksum in the record (saved before Tagharvest kept checksums, or found whole in the folder); only whether they are there was checked.</source>
        <extracomment>Said of more than one file.</extracomment>
        <translation>
            <numerusform>%n dosyanın kayıtta sağlama toplamı yok (Tagharvest sağlama toplamlarını tutmaya başlamadan önce kaydedilmiş ya da klasörde eksiksiz bulunmuş); yalnızca dosyaların yerinde olup olmadığı denetlendi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>#%1: %n file(s) as collected, in %2.</source>
        <extracomment>%1 is the hashtag; %2 its folder.</extracomment>
        <translation>
            <numerusform>#%1: %2 klasöründeki %n dosya toplandığı gibi.</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1 does not match its record in %2: %3 changed, %4 missing, %5 not in the record.</source>
        <extracomment>%1 is the hashtag; %2 its folder; %3, %4 and %5 numbers of files.</extracomment>
        <translation>#%1, %2 klasöründeki kaydıyla eşleşmiyor: %3 değişmiş, %4 eksik, %5 kayıtta yok.</translation>
    </message>
    <message>
        <source>#%1 does not match its record in %2: %3 changed, %4 missing, %5 not in the record, %6 with a checksum unreadable.</source>
        <extracomment>%1 is the hashtag; %2 its folder; %3 to %6 numbers of files.</extracomment>
        <translation>#%1, %2 klasöründeki kaydıyla eşleşmiyor: %3 değişmiş, %4 eksik, %5 kayıtta yok, %6 dosyanın sağlama toplamı okunamıyor.</translation>
    </message>
</context>
</TS>
