<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>browser_capture</name>
    <message>
        <source>Could not read the browser capture %1: %2</source>
        <extracomment>%1 is a file; %2 the reason.</extracomment>
        <translation>خواندن ضبط مرورگر %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not open the browser capture %1: %2</source>
        <extracomment>%1 is a file; %2 the reason.</extracomment>
        <translation>باز کردن ضبط مرورگر %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it is empty. Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>فایل %1 ضبط مرورگر (فایل HAR) نیست: خالی است. ترافیک شبکهٔ برگه را با فرمان «Save all as HAR» یا «Export HAR» مرورگر ذخیره کنید.</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it is not JSON. Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>فایل %1 ضبط مرورگر (فایل HAR) نیست: JSON نیست. ترافیک شبکهٔ برگه را با فرمان «Save all as HAR» یا «Export HAR» مرورگر ذخیره کنید.</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it ends before its list of entries. Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>فایل %1 ضبط مرورگر (فایل HAR) نیست: پیش از فهرست مدخل‌هایش تمام می‌شود. ترافیک شبکهٔ برگه را با فرمان «Save all as HAR» یا «Export HAR» مرورگر ذخیره کنید.</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it has no list of entries (log.entries). Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>فایل %1 ضبط مرورگر (فایل HAR) نیست: فهرست مدخل‌ها (log.entries) را ندارد. ترافیک شبکهٔ برگه را با فرمان «Save all as HAR» یا «Export HAR» مرورگر ذخیره کنید.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>&quot;%1&quot; stands where a HASHTAG goes, and a hashtag cannot begin with &quot;-&quot;</source>
        <extracomment>A usage error; %1 is what was typed. HASHTAG names the argument, as the usage text does.</extracomment>
        <translation>«%1» در جای HASHTAG آمده است و هشتگ نمی‌تواند با «-» شروع شود</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot; (a hashtag cannot begin with &quot;-&quot;)</source>
        <extracomment>A usage error; %1 is what was typed.</extracomment>
        <translation>گزینهٔ ناشناختهٔ «%1» (هشتگ نمی‌تواند با «-» شروع شود)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>A usage error; %1 is an option, such as --kind.</extracomment>
        <translation>گزینهٔ %1 به یک مقدار نیاز دارد</translation>
    </message>
    <message>
        <source>--service-url must not hold a user name or password</source>
        <translation>گزینهٔ --service-url نباید نام کاربری یا گذرواژه داشته باشد</translation>
    </message>
    <message>
        <source>--kind takes pictures or videos, not &quot;%1&quot;</source>
        <extracomment>A usage error; %1 is what was typed. &quot;pictures&quot; and &quot;videos&quot; are typed as they stand.</extracomment>
        <translation>گزینهٔ --kind مقدار pictures یا videos می‌گیرد، نه «%1»</translation>
    </message>
    <message>
        <source>--from-capture needs the path of a capture (a .har file)</source>
        <translation>گزینهٔ --from-capture به مسیر یک ضبط (فایل ‎.har) نیاز دارد</translation>
    </message>
    <message>
        <source>--also takes csv, json or csv,json, not &quot;%1&quot;</source>
        <extracomment>A usage error; %1 is what was typed. &quot;csv&quot; and &quot;json&quot; are typed as they stand.</extracomment>
        <translation>گزینهٔ --also مقدار csv یا json یا csv,json می‌گیرد، نه «%1»</translation>
    </message>
    <message>
        <source>--pause takes a number of seconds from 0 to 3600, not &quot;%1&quot;</source>
        <extracomment>A usage error; %1 is what was typed.</extracomment>
        <translation>گزینهٔ --pause عددی از 0 تا 3600 (ثانیه) می‌گیرد، نه «%1»</translation>
    </message>
    <message>
        <source>--verify needs a HASHTAG (or several)</source>
        <translation>گزینهٔ --verify به یک HASHTAG (یا چند HASHTAG) نیاز دارد</translation>
    </message>
    <message>
        <source>--verify checks a folder; it takes no --from-capture</source>
        <translation>گزینهٔ --verify یک پوشه را بررسی می‌کند؛ با --from-capture به کار نمی‌رود</translation>
    </message>
    <message>
        <source>--any-caption goes with --from-capture</source>
        <translation>گزینهٔ --any-caption فقط همراه با --from-capture به کار می‌رود</translation>
    </message>
    <message>
        <source>give a HASHTAG (or several) and a LIMIT</source>
        <extracomment>A usage error. HASHTAG and LIMIT name the arguments, as the usage text does.</extracomment>
        <translation>یک HASHTAG (یا چند HASHTAG) و یک LIMIT وارد کنید</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved.</source>
        <extracomment>%1 of %n hashtags were collected.</extracomment>
        <translation>
            <numerusform>از %n هشتگ، %1 هشتگ ذخیره شد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved; failed: %2.</source>
        <extracomment>%1 of %n hashtags were collected; %2 lists the hashtags that failed.</extracomment>
        <translation>
            <numerusform>از %n هشتگ، %1 هشتگ ذخیره شد؛ ناموفق: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved; not started or stopped: %2.</source>
        <extracomment>%1 of %n hashtags were collected; %2 were not started or were stopped.</extracomment>
        <translation>
            <numerusform>از %n هشتگ، %1 هشتگ ذخیره شد؛ شروع‌نشده یا متوقف‌شده: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved; failed: %2; not started or stopped: %3.</source>
        <extracomment>%1 of %n hashtags were collected; %2 lists the hashtags that failed; %3 were not started or were stopped.</extracomment>
        <translation>
            <numerusform>از %n هشتگ، %1 هشتگ ذخیره شد؛ ناموفق: %2؛ شروع‌نشده یا متوقف‌شده: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1 (%2 of %3)</source>
        <extracomment>A progress line: the hashtag %1 is the %2nd of %3 to collect.</extracomment>
        <translation>#%1 (%2 از %3)</translation>
    </message>
    <message>
        <source>The report page: %1</source>
        <extracomment>%1 is the report page&apos;s file.</extracomment>
        <translation>صفحهٔ گزارش: %1</translation>
    </message>
</context>
<context>
    <name>folder_lock</name>
    <message>
        <source>Another Tagharvest run is using %1 now, so this one did not start. Wait until that run ends, or stop it, then start this one again.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>اجرای دیگری از Tagharvest هم‌اکنون از %1 استفاده می‌کند، بنابراین این اجرا شروع نشد. صبر کنید تا آن اجرا تمام شود، یا آن را متوقف کنید، سپس این اجرا را دوباره شروع کنید.</translation>
    </message>
    <message>
        <source>The lock file %1 is a link or not a plain file, so this run did not start: Tagharvest follows no link in a hashtag folder. Remove it from the folder, then try again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>فایل قفل %1 پیوند است یا فایل معمولی نیست، بنابراین این اجرا شروع نشد: Tagharvest هیچ پیوندی را در پوشهٔ هشتگ دنبال نمی‌کند. آن را از پوشه حذف کنید، سپس دوباره تلاش کنید.</translation>
    </message>
</context>
<context>
    <name>inputs</name>
    <message>
        <source>The download limit must be a whole number, such as 20; &quot;%1&quot; is not.</source>
        <extracomment>%1 is what was typed.</extracomment>
        <translation>سقف دانلود باید عددی صحیح باشد، مانند 20؛ «%1» عدد صحیح نیست.</translation>
    </message>
    <message>
        <source>A hashtag cannot contain / \ &lt; &gt; : &quot; | ? * or control characters; type the hashtag alone, without them.</source>
        <translation>هشتگ نمی‌تواند شامل / \ &lt; &gt; : &quot; | ? * یا نویسه‌های کنترلی باشد؛ فقط خود هشتگ را، بدون آن‌ها، بنویسید.</translation>
    </message>
</context>
<context>
    <name>media_downloads</name>
    <message numerus="yes">
        <source>%n file(s): %1 …</source>
        <extracomment>A progress line: %n files being saved at once; %1 is the first one&apos;s name.</extracomment>
        <translation>
            <numerusform>%n فایل: %1 …</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>media_rows</name>
    <message>
        <source>The service listed the video %1 without its video address, so it cannot be saved.</source>
        <extracomment>%1 is a post&apos;s code.</extracomment>
        <translation>سرویس ویدیوی پست %1 را بدون نشانی آن فهرست کرد، بنابراین نمی‌توان آن را ذخیره کرد.</translation>
    </message>
</context>
<context>
    <name>outcome</name>
    <message>
        <source>All images scraped and saved to images folder</source>
        <translation>همهٔ تصاویر گردآوری و در پوشهٔ images ذخیره شدند</translation>
    </message>
    <message>
        <source>Stopped before any post was saved.</source>
        <translation>پیش از آن‌که پستی ذخیره شود، متوقف شد.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n فایل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n post(s) (%2) saved to %1, with their spreadsheet.</source>
        <extracomment>%2 is the number of files, such as &quot;3 files&quot;; %1 is a folder.</extracomment>
        <translation>
            <numerusform>متوقف شد: %n پست (%2) همراه با صفحه‌گسترده‌شان در %1 ذخیره شد.</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer ran out of memory during the run. Close other programs and try again.</source>
        <translation>حافظهٔ رایانه در حین اجرا تمام شد. برنامه‌های دیگر را ببندید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The run failed unexpectedly: %1</source>
        <extracomment>%1 is the program&apos;s own description of the failure, in English.</extracomment>
        <translation>اجرا به‌طور غیرمنتظره ناموفق بود: %1</translation>
    </message>
</context>
<context>
    <name>output_folders</name>
    <message>
        <source>the system did not say why.</source>
        <extracomment>Put after &quot;Could not … :&quot; in place of the system&apos;s reason for a failure.</extracomment>
        <translation>سیستم دلیل آن را اعلام نکرد.</translation>
    </message>
    <message>
        <source>permission denied. Start Tagharvest from a folder that you can write to, such as your Documents folder.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure.</extracomment>
        <translation>دسترسی رد شد. Tagharvest را از پوشه‌ای اجرا کنید که اجازهٔ نوشتن در آن را دارید، مانند پوشهٔ اسناد (Documents) خودتان.</translation>
    </message>
    <message>
        <source>the path is too long for the system. Use a shorter hashtag, or start Tagharvest from a folder nearer the top of the drive.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure.</extracomment>
        <translation>مسیر برای سیستم بیش از حد طولانی است. از هشتگ کوتاه‌تری استفاده کنید، یا Tagharvest را از پوشه‌ای نزدیک‌تر به ریشهٔ درایو اجرا کنید.</translation>
    </message>
    <message>
        <source>the disk is full. Check the free disk space, then start again.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure.</extracomment>
        <translation>دیسک پر است. فضای خالی دیسک را بررسی کنید، سپس دوباره شروع کنید.</translation>
    </message>
    <message>
        <source>%1 is open in another program; close it and start again.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure; %1 is a file&apos;s name.</extracomment>
        <translation>فایل %1 در برنامهٔ دیگری باز است؛ آن را ببندید و دوباره شروع کنید.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>باز کردن %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not lock %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>قفل کردن %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>نوشتن %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>ذخیرهٔ %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not use %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>استفاده از %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not replace %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>جایگزین کردن %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not read the folder %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>خواندن پوشهٔ %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>ایجاد پوشهٔ %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not save files in the folder %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>ذخیرهٔ فایل‌ها در پوشهٔ %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not create a folder in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>ایجاد پوشه در %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>نوشتن صفحه‌گسترده در %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>نوشتن صفحه‌گستردهٔ %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not replace the spreadsheet %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>جایگزین کردن صفحه‌گستردهٔ %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not write the CSV file in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>نوشتن فایل CSV در %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not write the CSV file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>نوشتن فایل CSV %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not replace the CSV file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>جایگزین کردن فایل CSV %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not write the JSON file in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>نوشتن فایل JSON در %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not write the JSON file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>نوشتن فایل JSON %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not replace the JSON file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>جایگزین کردن فایل JSON %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not write the checksum manifest in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>نوشتن فهرست چک‌سام در %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not write the checksum manifest %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>نوشتن فهرست چک‌سام %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not replace the checksum manifest %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>جایگزین کردن فهرست چک‌سام %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not write the report page in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>نوشتن صفحهٔ گزارش در %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not write the report page %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>نوشتن صفحهٔ گزارش %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not replace the report page %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>جایگزین کردن صفحهٔ گزارش %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: a file has that name. Move or rename that file, then start again.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>ایجاد پوشهٔ %1 ممکن نشد: فایلی با همین نام وجود دارد. آن فایل را جابه‌جا کنید یا نامش را تغییر دهید، سپس دوباره شروع کنید.</translation>
    </message>
    <message>
        <source>Could not find your Documents folder: the system did not say where it is. Start Tagharvest from a folder that you can write to.</source>
        <translation>پوشهٔ اسناد (Documents) شما پیدا نشد: سیستم مکان آن را اعلام نکرد. Tagharvest را از پوشه‌ای اجرا کنید که اجازهٔ نوشتن در آن را دارید.</translation>
    </message>
    <message>
        <source>Could not replace %1: a folder has that name. Move or rename that folder, then start again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>جایگزین کردن %1 ممکن نشد: پوشه‌ای با همین نام وجود دارد. آن پوشه را جابه‌جا کنید یا نامش را تغییر دهید، سپس دوباره شروع کنید.</translation>
    </message>
    <message>
        <source>Could not use the collection record %1: a folder has that name. Move or rename that folder, then start again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>استفاده از دفتر ثبت گردآوری %1 ممکن نشد: پوشه‌ای با همین نام وجود دارد. آن پوشه را جابه‌جا کنید یا نامش را تغییر دهید، سپس دوباره شروع کنید.</translation>
    </message>
</context>
<context>
    <name>post_filters</name>
    <message>
        <source>The from date &quot;%1&quot; is not a day written as YYYY-MM-DD, such as 2026-01-31.</source>
        <translation>تاریخ آغاز «%1» روزی به شکل YYYY-MM-DD (میلادی)، مانند 2026-01-31، نیست.</translation>
    </message>
    <message>
        <source>The until date &quot;%1&quot; is not a day written as YYYY-MM-DD, such as 2026-01-31.</source>
        <translation>تاریخ پایان «%1» روزی به شکل YYYY-MM-DD (میلادی)، مانند 2026-01-31، نیست.</translation>
    </message>
    <message>
        <source>The from date &quot;%1&quot; is outside the days that posts have: give a day from %2 to %3.</source>
        <translation>تاریخ آغاز «%1» بیرون از روزهایی است که پست‌ها می‌توانند داشته باشند: روزی از %2 تا %3 وارد کنید.</translation>
    </message>
    <message>
        <source>The until date &quot;%1&quot; is outside the days that posts have: give a day from %2 to %3.</source>
        <translation>تاریخ پایان «%1» بیرون از روزهایی است که پست‌ها می‌توانند داشته باشند: روزی از %2 تا %3 وارد کنید.</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <extracomment>An option of a run, shown in a list of the options set. %1 and %2 are days, such as 2026-01-31.</extracomment>
        <translation>از %1 تا %2</translation>
    </message>
    <message>
        <source>from %1</source>
        <extracomment>An option of a run, shown in a list of the options set. %1 is a day, such as 2026-01-31.</extracomment>
        <translation>از %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <extracomment>An option of a run, shown in a list of the options set. %1 is a day, such as 2026-01-31.</extracomment>
        <translation>تا %1</translation>
    </message>
    <message>
        <source>The date range begins after it ends: from %1 to %2. Swap the two dates.</source>
        <extracomment>%1 and %2 are days, such as 2026-01-31.</extracomment>
        <translation>بازهٔ تاریخ پس از پایانش آغاز می‌شود: از %1 تا %2. جای دو تاریخ را با هم عوض کنید.</translation>
    </message>
</context>
<context>
    <name>record_file</name>
    <message>
        <source>Move it out of the folder or rename it; the next run starts a new record and keeps the files there.</source>
        <translation>آن را از پوشه بیرون ببرید یا نامش را تغییر دهید؛ اجرای بعدی دفتر ثبت تازه‌ای آغاز می‌کند و فایل‌های آن‌جا را نگه می‌دارد.</translation>
    </message>
    <message>
        <source>The file %1 is not a Tagharvest collection record, so nothing was checked. Move it out of the folder, then try again.</source>
        <translation>فایل %1 دفتر ثبت گردآوری Tagharvest نیست، بنابراین چیزی بررسی نشد. آن را از پوشه بیرون ببرید، سپس دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The file %1 is not a Tagharvest collection record, so nothing was collected. Move it out of the folder, then try again.</source>
        <translation>فایل %1 دفتر ثبت گردآوری Tagharvest نیست، بنابراین چیزی گردآوری نشد. آن را از پوشه بیرون ببرید، سپس دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The collection record %1 was written by a newer version of Tagharvest, so nothing was checked. Check this hashtag with that version.</source>
        <translation>دفتر ثبت گردآوری %1 با نسخهٔ جدیدتری از Tagharvest نوشته شده است، بنابراین چیزی بررسی نشد. این هشتگ را با همان نسخه بررسی کنید.</translation>
    </message>
    <message>
        <source>The collection record %1 was written by a newer version of Tagharvest, so nothing was collected. Collect this hashtag with that version.</source>
        <translation>دفتر ثبت گردآوری %1 با نسخهٔ جدیدتری از Tagharvest نوشته شده است، بنابراین چیزی گردآوری نشد. این هشتگ را با همان نسخه گردآوری کنید.</translation>
    </message>
    <message>
        <source>The collection record %1 holds tables, views or triggers that Tagharvest did not put there, so nothing was checked: it may have been changed by another program. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>دفتر ثبت گردآوری %1 جدول‌ها، نماها یا تریگرهایی دارد که Tagharvest آن‌ها را آن‌جا نگذاشته است، بنابراین چیزی بررسی نشد: ممکن است برنامهٔ دیگری آن را تغییر داده باشد. %2</translation>
    </message>
    <message>
        <source>The collection record %1 holds tables, views or triggers that Tagharvest did not put there, so nothing was collected: it may have been changed by another program. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>دفتر ثبت گردآوری %1 جدول‌ها، نماها یا تریگرهایی دارد که Tagharvest آن‌ها را آن‌جا نگذاشته است، بنابراین چیزی گردآوری نشد: ممکن است برنامهٔ دیگری آن را تغییر داده باشد. %2</translation>
    </message>
    <message>
        <source>The collection record %1 belongs to #%2, not to #%3: it was copied from that hashtag&apos;s folder, so nothing was checked. %4</source>
        <extracomment>%1 is a file; %2 and %3 are hashtags; %4 says what to do with the file.</extracomment>
        <translation>دفتر ثبت گردآوری %1 متعلق به #%2 است، نه #%3: از پوشهٔ آن هشتگ کپی شده است، بنابراین چیزی بررسی نشد. %4</translation>
    </message>
    <message>
        <source>The collection record %1 belongs to #%2, not to #%3: it was copied from that hashtag&apos;s folder, so nothing was collected. %4</source>
        <extracomment>%1 is a file; %2 and %3 are hashtags; %4 says what to do with the file.</extracomment>
        <translation>دفتر ثبت گردآوری %1 متعلق به #%2 است، نه #%3: از پوشهٔ آن هشتگ کپی شده است، بنابراین چیزی گردآوری نشد. %4</translation>
    </message>
    <message>
        <source>The collection record %1 is a link to another file, so nothing was checked: Tagharvest follows no link in a hashtag folder. Remove the link from the folder, then try again.</source>
        <translation>دفتر ثبت گردآوری %1 پیوندی به فایل دیگری است، بنابراین چیزی بررسی نشد: Tagharvest هیچ پیوندی را در پوشهٔ هشتگ دنبال نمی‌کند. پیوند را از پوشه حذف کنید، سپس دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The collection record %1 is a link to another file, so nothing was collected: Tagharvest follows no link in a hashtag folder. Remove the link from the folder, then try again.</source>
        <translation>دفتر ثبت گردآوری %1 پیوندی به فایل دیگری است، بنابراین چیزی گردآوری نشد: Tagharvest هیچ پیوندی را در پوشهٔ هشتگ دنبال نمی‌کند. پیوند را از پوشه حذف کنید، سپس دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The collection record %1 cannot be written, so nothing was checked. Make the file writable (on Windows: its Properties, clear Read-only), then try again.</source>
        <translation>در دفتر ثبت گردآوری %1 نمی‌توان نوشت، بنابراین چیزی بررسی نشد. فایل را قابل نوشتن کنید (در ویندوز: در «ویژگی‌ها»ی فایل، تیک «فقط خواندنی» را بردارید)، سپس دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The collection record %1 cannot be written, so nothing was collected. Make the file writable (on Windows: its Properties, clear Read-only), then try again.</source>
        <translation>در دفتر ثبت گردآوری %1 نمی‌توان نوشت، بنابراین چیزی گردآوری نشد. فایل را قابل نوشتن کنید (در ویندوز: در «ویژگی‌ها»ی فایل، تیک «فقط خواندنی» را بردارید)، سپس دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The collection record %1 is damaged, so nothing was checked. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>دفتر ثبت گردآوری %1 آسیب دیده است، بنابراین چیزی بررسی نشد. %2</translation>
    </message>
    <message>
        <source>The collection record %1 is damaged, so nothing was collected. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>دفتر ثبت گردآوری %1 آسیب دیده است، بنابراین چیزی گردآوری نشد. %2</translation>
    </message>
    <message>
        <source>Could not write the collection record %1: the disk is full. Free some space, then try again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>نوشتن دفتر ثبت گردآوری %1 ممکن نشد: دیسک پر است. مقداری فضا آزاد کنید، سپس دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The collection record %1 holds a change that a stopped run left unfinished, so nothing was checked. Start a run of this hashtag where its folder can be written (it finishes the change), then try again.</source>
        <translation>دفتر ثبت گردآوری %1 تغییری دارد که یک اجرای متوقف‌شده آن را نیمه‌تمام گذاشته است، بنابراین چیزی بررسی نشد. اجرایی از این هشتگ را در جایی شروع کنید که بتوان در پوشه‌اش نوشت (آن اجرا تغییر را کامل می‌کند)، سپس دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The collection record %1 holds a change that a stopped run left unfinished, so nothing was collected. Start a run of this hashtag where its folder can be written (it finishes the change), then try again.</source>
        <translation>دفتر ثبت گردآوری %1 تغییری دارد که یک اجرای متوقف‌شده آن را نیمه‌تمام گذاشته است، بنابراین چیزی گردآوری نشد. اجرایی از این هشتگ را در جایی شروع کنید که بتوان در پوشه‌اش نوشت (آن اجرا تغییر را کامل می‌کند)، سپس دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The collection record %1 is held by another program, which is writing to it, so nothing was checked. Close that program (a database viewer, a backup or sync tool), then try again.</source>
        <translation>دفتر ثبت گردآوری %1 در اختیار برنامهٔ دیگری است که در حال نوشتن در آن است، بنابراین چیزی بررسی نشد. آن برنامه (نمایشگر پایگاه داده یا ابزار پشتیبان‌گیری یا همگام‌سازی) را ببندید، سپس دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The collection record %1 is held by another program, which is writing to it, so nothing was collected. Close that program (a database viewer, a backup or sync tool), then try again.</source>
        <translation>دفتر ثبت گردآوری %1 در اختیار برنامهٔ دیگری است که در حال نوشتن در آن است، بنابراین چیزی گردآوری نشد. آن برنامه (نمایشگر پایگاه داده یا ابزار پشتیبان‌گیری یا همگام‌سازی) را ببندید، سپس دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Could not use the collection record %1: %2. Check that the folder can be written to, then try again.</source>
        <extracomment>%1 is a file; %2 the database&apos;s own words for the failure, in English.</extracomment>
        <translation>استفاده از دفتر ثبت گردآوری %1 ممکن نشد: %2. بررسی کنید که بتوان در پوشه نوشت، سپس دوباره تلاش کنید.</translation>
    </message>
</context>
<context>
    <name>refusals</name>
    <message>
        <source>You can still collect it from what your own browser received: open the hashtag&apos;s page in your browser, save it as a browser capture (a HAR file) and import that (&quot;Import browser capture…&quot; in the window, --from-capture on the command line; the README says how).</source>
        <translation>همچنان می‌توانید آن را از آنچه مرورگر خودتان دریافت کرده است گردآوری کنید: صفحهٔ هشتگ را در مرورگرتان باز کنید، آن را به‌صورت ضبط مرورگر (فایل HAR) ذخیره کنید و همان را وارد کنید («وارد کردن ضبط مرورگر…» در پنجره، --from-capture در خط فرمان؛ روش کار در README آمده است).</translation>
    </message>
    <message>
        <source>The service has flagged this network and refuses its requests for now. Try again much later, for instance tomorrow.</source>
        <translation>سرویس این شبکه را مشکوک تشخیص داده است و فعلاً درخواست‌هایش را رد می‌کند. خیلی دیرتر، مثلاً فردا، دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The service shows #%1 only to signed-in users right now. Tagharvest works without an account, so it cannot list this hashtag itself. %2</source>
        <extracomment>%1 is the hashtag; %2 says how to collect it from the browser instead.</extracomment>
        <translation>سرویس در حال حاضر #%1 را فقط به کاربرانی نشان می‌دهد که وارد حساب خود شده‌اند. Tagharvest بدون حساب کاربری کار می‌کند، بنابراین خودش نمی‌تواند پست‌های این هشتگ را فهرست کند. %2</translation>
    </message>
    <message>
        <source>The service did not find the hashtag &quot;%1&quot;, or it has retired the interface that Tagharvest uses; the two cannot be told apart. %2</source>
        <extracomment>%1 is the hashtag; %2 says how to collect it from the browser instead.</extracomment>
        <translation>سرویس هشتگ «%1» را پیدا نکرد، یا رابطی را که Tagharvest از آن استفاده می‌کند کنار گذاشته است؛ این دو حالت را نمی‌توان از هم تشخیص داد. %2</translation>
    </message>
    <message>
        <source>Cannot reach the service: it keeps failing. Check the connection and try again later.</source>
        <translation>دسترسی به سرویس ممکن نیست: پیوسته خطا می‌دهد. اتصال را بررسی کنید و بعداً دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The service answered in a form Tagharvest does not understand.</source>
        <translation>سرویس به شکلی پاسخ داد که Tagharvest آن را نمی‌فهمد.</translation>
    </message>
    <message>
        <source>Type a hashtag to search for; it is empty.</source>
        <translation>هشتگی برای جستجو بنویسید؛ کادر آن خالی است.</translation>
    </message>
    <message>
        <source>The service does not know the hashtag &quot;%1&quot;.</source>
        <extracomment>%1 is the hashtag.</extracomment>
        <translation>سرویس هشتگ «%1» را نمی‌شناسد.</translation>
    </message>
    <message>
        <source>The service asks us to slow down. Try again later, in a few hours.</source>
        <translation>سرویس از ما می‌خواهد آهسته‌تر پیش برویم. بعداً، چند ساعت دیگر، دوباره تلاش کنید.</translation>
    </message>
    <message numerus="yes">
        <source>The service asks us to slow down. Try again in about %n minute(s).</source>
        <translation>
            <numerusform>سرویس از ما می‌خواهد آهسته‌تر پیش برویم. حدود %n دقیقهٔ دیگر دوباره تلاش کنید.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot reach the service. Check the connection and try again.</source>
        <translation>دسترسی به سرویس ممکن نیست. اتصال را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The secure connection to the service failed (%1); a proxy or firewall that inspects secure connections can cause this. Ask your IT department whether Tagharvest may reach the service.</source>
        <extracomment>%1 is the network library&apos;s own description of the failure, in English.</extracomment>
        <translation>اتصال امن به سرویس ناموفق بود (%1)؛ ممکن است علت آن پراکسی یا دیوار آتشی باشد که اتصال‌های امن را بازرسی می‌کند. از واحد فناوری اطلاعات سازمانتان بپرسید که آیا Tagharvest اجازهٔ دسترسی به سرویس را دارد.</translation>
    </message>
    <message>
        <source>The proxy server of this network refused to let Tagharvest through: it asks for a sign-in that your Windows account did not satisfy. Ask your IT department to let Tagharvest use the proxy.</source>
        <translation>سرور پراکسی این شبکه اجازهٔ عبور به Tagharvest نداد: احراز هویتی می‌خواهد که حساب ویندوز شما از عهدهٔ آن برنیامد. از واحد فناوری اطلاعات سازمانتان بخواهید اجازهٔ استفاده از پراکسی را به Tagharvest بدهد.</translation>
    </message>
    <message>
        <source>Cannot reach the service; trying again</source>
        <translation>دسترسی به سرویس ممکن نیست؛ در حال تلاش دوباره</translation>
    </message>
    <message>
        <source>The connection failed; trying again</source>
        <translation>اتصال ناموفق بود؛ در حال تلاش دوباره</translation>
    </message>
    <message>
        <source>The service asks us to slow down</source>
        <translation>سرویس از ما می‌خواهد آهسته‌تر پیش برویم</translation>
    </message>
    <message>
        <source>The service is having trouble; trying again</source>
        <translation>سرویس دچار مشکل است؛ در حال تلاش دوباره</translation>
    </message>
    <message>
        <source>The service gave a media address that Tagharvest does not fetch, for %1.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>سرویس برای %1 نشانی رسانه‌ای داد که Tagharvest از آن دانلود نمی‌کند.</translation>
    </message>
    <message>
        <source>The service offered %1 larger than any of its pictures or videos, so it was not saved.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>سرویس %1 را بزرگ‌تر از هر تصویر یا ویدیویی که دارد ارائه کرد، بنابراین ذخیره نشد.</translation>
    </message>
    <message>
        <source>Could not download %1: the connection failed.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>دانلود %1 ممکن نشد: اتصال ناموفق بود.</translation>
    </message>
    <message>
        <source>A download failed; trying again</source>
        <translation>یک دانلود ناموفق بود؛ در حال تلاش دوباره</translation>
    </message>
    <message>
        <source>Could not download %1: too many redirects.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>دانلود %1 ممکن نشد: تغییر مسیرها بیش از حد بود.</translation>
    </message>
    <message>
        <source>Could not download %1: the service answered HTTP %2.</source>
        <extracomment>%1 is the name of a file; %2 an HTTP status code, such as 404.</extracomment>
        <translation>دانلود %1 ممکن نشد: سرویس با HTTP %2 پاسخ داد.</translation>
    </message>
</context>
<context>
    <name>report_chart</name>
    <message numerus="yes">
        <source>%1: %Ln post(s)</source>
        <translation>
            <numerusform>%1: %Ln پست</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln post has no time.</source>
        <extracomment>Said of exactly one post.</extracomment>
        <translation>
            <numerusform>%Ln پست زمان انتشار ندارد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln posts have no time.</source>
        <translation>
            <numerusform>%Ln پست زمان انتشار ندارند.</numerusform>
        </translation>
    </message>
    <message>
        <source>No post has a time.</source>
        <translation>هیچ پستی زمان انتشار ندارد.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln day has posts; the most on one day is %1.</source>
        <extracomment>Said of exactly one day.</extracomment>
        <translation>
            <numerusform>%Ln روز پست دارد؛ بیشترین تعداد در یک روز %1 است.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days have posts; the most on one day is %1.</source>
        <translation>
            <numerusform>%Ln روز پست دارند؛ بیشترین تعداد در یک روز %1 است.</numerusform>
        </translation>
    </message>
    <message>
        <source>Posts per day, %1 to %2</source>
        <translation>پست‌ها در هر روز، از %1 تا %2</translation>
    </message>
    <message>
        <source>The table beside the chart gives each day&apos;s number.</source>
        <translation>جدول کنار نمودار، تعداد پست‌های هر روز را نشان می‌دهد.</translation>
    </message>
    <message numerus="yes">
        <source>%1 to %2, at most %Ln post(s) a day (UTC)</source>
        <translation>
            <numerusform>از %1 تا %2، حداکثر %Ln پست در روز (UTC)</numerusform>
        </translation>
    </message>
    <message>
        <source>Posts per day (UTC)</source>
        <translation>پست‌ها در هر روز (UTC)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>روز</translation>
    </message>
    <message>
        <source>Posts</source>
        <translation>پست‌ها</translation>
    </message>
</context>
<context>
    <name>report_page</name>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln بایت</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.%2 KB</source>
        <comment>a size: %1 its whole kilobytes, %2 its tenths</comment>
        <translation>%1٫%2 کیلوبایت</translation>
    </message>
    <message>
        <source>%1.%2 MB</source>
        <comment>a size: %1 its whole megabytes, %2 its tenths</comment>
        <translation>%1٫%2 مگابایت</translation>
    </message>
    <message>
        <source>%1.%2 GB</source>
        <comment>a size: %1 its whole gigabytes, %2 its tenths</comment>
        <translation>%1٫%2 گیگابایت</translation>
    </message>
    <message>
        <source>%1.%2 TB</source>
        <comment>a size: %1 its whole terabytes, %2 its tenths</comment>
        <translation>%1٫%2 ترابایت</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>هیچ‌کدام.</translation>
    </message>
    <message>
        <source>Posts</source>
        <translation>پست‌ها</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>فایل‌ها</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>تصاویر</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>ویدیوها</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Posted</source>
        <translation>زمان انتشار</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>from the first post&apos;s time to the last&apos;s</comment>
        <translation>از %1 تا %2</translation>
    </message>
    <message>
        <source>no times known</source>
        <translation>زمانی معلوم نیست</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>اجراها</translation>
    </message>
    <message>
        <source>(not in the folder)</source>
        <translation>(در پوشه نیست)</translation>
    </message>
    <message>
        <source>%1 — %2, %3</source>
        <comment>a file that is the same as others, its post&apos;s owner and shortcode</comment>
        <translation>%1 — %2، %3</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln file(s) more</source>
        <translation>
            <numerusform>و %Ln فایل دیگر</numerusform>
        </translation>
    </message>
    <message>
        <source>No file is the same as another.</source>
        <translation>هیچ فایلی با فایل دیگری یکسان نیست.</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln group(s) of files more</source>
        <translation>
            <numerusform>و %Ln گروه فایل دیگر</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>a post&apos;s shortcode, its owner, and its files no longer in the folder</comment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>Every file is in the folder.</source>
        <translation>همهٔ فایل‌ها در پوشه هستند.</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln post(s) more</source>
        <translation>
            <numerusform>و %Ln پست دیگر</numerusform>
        </translation>
    </message>
    <message>
        <source>No run is recorded.</source>
        <translation>هیچ اجرایی ثبت نشده است.</translation>
    </message>
    <message numerus="yes">
        <source>The latest %1 runs of %2; the %Ln earlier run is in the folder&apos;s record.</source>
        <extracomment>Said of exactly one earlier run.</extracomment>
        <translation>
            <numerusform>آخرین %1 اجرا از %2 اجرا؛ %Ln اجرای پیشین‌تر در دفتر ثبت پوشه آمده است.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The latest %1 runs of %2; the %Ln earlier runs are in the folder&apos;s record.</source>
        <translation>
            <numerusform>آخرین %1 اجرا از %2 اجرا؛ %Ln اجرای پیشین‌تر در دفتر ثبت پوشه آمده‌اند.</numerusform>
        </translation>
    </message>
    <message>
        <source>Began (UTC)</source>
        <translation>آغاز (UTC)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>گزینه‌ها</translation>
    </message>
    <message>
        <source>New posts</source>
        <translation>پست‌های جدید</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>ردشده</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>نحوهٔ پایان</translation>
    </message>
    <message>
        <source>Posts from</source>
        <translation>منبع پست‌ها</translation>
    </message>
    <message>
        <source>none</source>
        <comment>a run&apos;s options when it had none</comment>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>the service&apos;s listing</source>
        <comment>where a run&apos;s posts came from</comment>
        <translation>فهرست سرویس</translation>
    </message>
    <message>
        <source>The contact sheet shows the first %1 posts of %2, as many as a page a browser can open holds; the spreadsheet lists them all.</source>
        <translation>نمای تصاویر کوچک، %1 پست نخست از %2 پست را نشان می‌دهد، یعنی همان تعدادی که صفحه‌ای قابل باز شدن در مرورگر گنجایش آن را دارد؛ صفحه‌گسترده همهٔ آن‌ها را فهرست می‌کند.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln caption is cut here to their first %1 bytes, so that the page stays small enough to open quickly; the caption filter searches those, and the spreadsheet has every caption whole.</source>
        <extracomment>Said of exactly one caption.</extracomment>
        <translation>
            <numerusform>%Ln کپشن در این‌جا به %1 بایت نخستش کوتاه شده است تا صفحه آن‌قدر کوچک بماند که سریع باز شود؛ فیلتر کپشن در همین بخش کوتاه‌شده جستجو می‌کند و صفحه‌گسترده همهٔ کپشن‌ها را کامل دارد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln captions are cut here to their first %1 bytes, so that the page stays small enough to open quickly; the caption filter searches those, and the spreadsheet has every caption whole.</source>
        <translation>
            <numerusform>%Ln کپشن در این‌جا به %1 بایت نخستشان کوتاه شده‌اند تا صفحه آن‌قدر کوچک بماند که سریع باز شود؛ فیلتر کپشن در همین بخش‌های کوتاه‌شده جستجو می‌کند و صفحه‌گسترده همهٔ کپشن‌ها را کامل دارد.</numerusform>
        </translation>
    </message>
    <message>
        <source>Contact sheet</source>
        <translation>نمای تصاویر کوچک</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>فیلترها</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>of file: pictures or videos</comment>
        <translation>نوع</translation>
    </message>
    <message>
        <source>any</source>
        <comment>kind of file</comment>
        <translation>همه</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>تصاویر</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>ویدیوها</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>مالک</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>هشتگ</translation>
    </message>
    <message>
        <source>From</source>
        <comment>the first day a filter lets through</comment>
        <translation>از</translation>
    </message>
    <message>
        <source>To</source>
        <comment>the last day a filter lets through</comment>
        <translation>تا</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>کپشن</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>the filters</comment>
        <translation>پاک کردن</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>صفحه‌ها</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>صفحهٔ قبل</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>صفحهٔ بعد</translation>
    </message>
    <message>
        <source>Arrow keys left and right, or Page Up and Page Down, turn the pages.</source>
        <translation>کلیدهای جهت‌نمای چپ و راست، یا Page Up و Page Down، صفحه‌ها را ورق می‌زنند.</translation>
    </message>
    <message>
        <source>Not in the folder</source>
        <comment>a tile whose file is no longer in the folder</comment>
        <translation>در پوشه نیست</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>پخش ویدیو</translation>
    </message>
    <message>
        <source>Play %1</source>
        <comment>the play button&apos;s label for a screen reader; %1 the video&apos;s file name</comment>
        <translation>پخش %1</translation>
    </message>
    <message>
        <source>(no owner)</source>
        <translation>(بدون مالک)</translation>
    </message>
    <message>
        <source>from a browser capture</source>
        <comment>where a post came from</comment>
        <translation>از ضبط مرورگر</translation>
    </message>
    <message>
        <source>listed by the service</source>
        <comment>where a post came from</comment>
        <translation>از فهرست سرویس</translation>
    </message>
    <message>
        <source>file</source>
        <comment>a tile&apos;s link to its file</comment>
        <translation>فایل</translation>
    </message>
    <message>
        <source>post</source>
        <comment>a tile&apos;s link to its post on the service</comment>
        <translation>پست</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>صفحهٔ %1 از %2</translation>
    </message>
    <message>
        <source>your time: %1</source>
        <comment>a time in the reader&apos;s own time zone, beside the UTC one</comment>
        <translation>به وقت شما: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) shown of %1</source>
        <translation>
            <numerusform>نمایش %Ln فایل از %1</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1 — Tagharvest report</source>
        <comment>the page&apos;s title; %1 the hashtag</comment>
        <translation>#%1 — گزارش Tagharvest</translation>
    </message>
    <message>
        <source>Written %1 from the folder&apos;s record.</source>
        <comment>%1 the time it was written</comment>
        <translation>نوشته‌شده در %1 از روی دفتر ثبت پوشه.</translation>
    </message>
    <message>
        <source>Posts per day</source>
        <translation>پست‌ها در هر روز</translation>
    </message>
    <message>
        <source>Hashtags that come with #%1</source>
        <translation>هشتگ‌هایی که همراه #%1 می‌آیند</translation>
    </message>
    <message>
        <source>Owners who post most</source>
        <translation>مالکانی که بیشترین پست را دارند</translation>
    </message>
    <message>
        <source>Files that are the same file</source>
        <translation>فایل‌هایی که یکسان‌اند</translation>
    </message>
    <message>
        <source>Posts whose files are no longer in the folder</source>
        <translation>پست‌هایی که فایل‌هایشان دیگر در پوشه نیست</translation>
    </message>
</context>
<context>
    <name>run_context</name>
    <message>
        <source>found #%1</source>
        <extracomment>A progress line: the service knows the hashtag %1.</extracomment>
        <translation>هشتگ #%1 پیدا شد</translation>
    </message>
    <message>
        <source>post %1: %2</source>
        <extracomment>A progress line: %1 is the post&apos;s number in the run, %2 its code.</extracomment>
        <translation>پست %1: %2</translation>
    </message>
    <message>
        <source>post %1 of %2: %3</source>
        <extracomment>A progress line: post %1 of at most %2 is taken; %3 is its code.</extracomment>
        <translation>پست %1 از %2: %3</translation>
    </message>
    <message>
        <source>%1: waiting %2 s</source>
        <extracomment>A progress line: %1 says why the run waits, %2 how many seconds.</extracomment>
        <translation>%1: انتظار %2 ثانیه</translation>
    </message>
</context>
<context>
    <name>scheduler</name>
    <message>
        <source>The service address holds a user name or password; Tagharvest never signs in, so give the address without them.</source>
        <translation>نشانی سرویس شامل نام کاربری یا گذرواژه است؛ Tagharvest هرگز وارد حساب نمی‌شود، پس نشانی را بدون آن‌ها وارد کنید.</translation>
    </message>
    <message>
        <source>The service address &quot;%1&quot; is not an http or https address.</source>
        <extracomment>%1 is the address that was given.</extracomment>
        <translation>نشانی سرویس «%1» نشانی http یا https نیست.</translation>
    </message>
    <message>
        <source>Pausing between requests, as a person would</source>
        <translation>مکث میان درخواست‌ها، همان‌طور که یک انسان مکث می‌کند</translation>
    </message>
</context>
<context>
    <name>scrape</name>
    <message>
        <source>The download limit cannot be negative; type 0 or more.</source>
        <translation>سقف دانلود نمی‌تواند منفی باشد؛ صفر یا بیشتر وارد کنید.</translation>
    </message>
    <message numerus="yes">
        <source>Going on where the last run stopped, passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>ادامه از جایی که اجرای قبلی متوقف شد؛ %n پستی که پیش‌تر گردآوری شده است رد می‌شود.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The service no longer takes the place where the last run stopped, so the listing starts from the top, passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>سرویس دیگر جایی را که اجرای قبلی در آن متوقف شد نمی‌پذیرد، بنابراین فهرست از ابتدا آغاز می‌شود و %n پستی که پیش‌تر گردآوری شده است رد می‌شود.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The last run stopped under other settings (service address, kind or days), so the listing starts from the top, passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>اجرای قبلی با تنظیمات دیگری (نشانی سرویس، نوع یا روزها) متوقف شد، بنابراین فهرست از ابتدا آغاز می‌شود و %n پستی که پیش‌تر گردآوری شده است رد می‌شود.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only new posts: passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>فقط پست‌های جدید: %n پستی که پیش‌تر گردآوری شده است رد می‌شود.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The capture %1 ends in the middle, as if its saving was cut short: the %n entries that were whole were read.</source>
        <extracomment>%1 is a file; %n the entries of the capture that were read whole.</extracomment>
        <translation>
            <numerusform>ضبط %1 در میانه تمام می‌شود، گویی ذخیره‌اش نیمه‌کاره قطع شده است: %n مدخلی که کامل بود خوانده شد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The capture holds %n post(s).</source>
        <translation>
            <numerusform>ضبط شامل %n پست است.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The captures hold %n post(s) in all.</source>
        <translation>
            <numerusform>ضبط‌ها روی هم %n پست دارند.</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture %1 holds the service&apos;s sign-in or checkpoint page and no answer with posts: the browser was not showing the hashtag. Open the hashtag&apos;s page in your browser, scroll through it, then save the capture again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>ضبط %1 صفحهٔ ورود یا بررسی امنیتی سرویس را دارد و هیچ پاسخی با پست ندارد: مرورگر هشتگ را نشان نمی‌داد. صفحهٔ هشتگ را در مرورگرتان باز کنید، آن را تا پایین پیمایش کنید، سپس ضبط را دوباره ذخیره کنید.</translation>
    </message>
    <message>
        <source>The browser did not keep the bodies of the service&apos;s answers in %1: Chrome and Edge keep about 200 MB of them and drop the oldest, and Firefox cuts each at 1 MB unless devtools.netmonitor.responseBodyLimit is raised. Save a shorter capture (in Firefox, raise the limit first) and import it.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>مرورگر بدنهٔ پاسخ‌های سرویس را در %1 نگه نداشته است: Chrome و Edge حدود ۲۰۰ مگابایت از آن‌ها را نگه می‌دارند و قدیمی‌ترین‌ها را دور می‌ریزند، و Firefox هر کدام را در ۱ مگابایت قطع می‌کند، مگر آن‌که devtools.netmonitor.responseBodyLimit افزایش یابد. ضبط کوتاه‌تری ذخیره کنید (در Firefox، ابتدا این حد را افزایش دهید) و آن را وارد کنید.</translation>
    </message>
    <message>
        <source>The capture %1 holds no answer of the service: it was saved from another tab, or the developer tools were opened after the page. Open the developer tools first, then the hashtag&apos;s page, scroll, and save the capture again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>ضبط %1 هیچ پاسخی از سرویس ندارد: از برگهٔ دیگری ذخیره شده است، یا ابزارهای توسعه‌دهنده پس از صفحه باز شده‌اند. ابتدا ابزارهای توسعه‌دهنده را باز کنید، سپس صفحهٔ هشتگ را، آن را پیمایش کنید و ضبط را دوباره ذخیره کنید.</translation>
    </message>
    <message numerus="yes">
        <source>The capture %1 holds %n answers of the service (%2) but no post in them: the service may have changed the form of its answers. The log names every answer seen; please report them.</source>
        <extracomment>%1 is a file; %2 the addresses of the first answers, as the service names them.</extracomment>
        <translation>
            <numerusform>ضبط %1 شامل %n پاسخ از سرویس است (%2) اما هیچ پستی در آن‌ها نیست: ممکن است سرویس شکل پاسخ‌هایش را تغییر داده باشد. فایل لاگ همهٔ پاسخ‌های دیده‌شده را نام می‌برد؛ لطفاً آن‌ها را گزارش دهید.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n post in the capture does not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of one post; the sentence for more has its own text.</extracomment>
        <translation>
            <numerusform>%n پست در ضبط، #%1 را در کپشن ندارد؛ گزینهٔ «هر کپشنی» (--any-caption) آن را هم در بر می‌گیرد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n posts in the capture do not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of more than one post.</extracomment>
        <translation>
            <numerusform>%n پست در ضبط، #%1 را در کپشن ندارند؛ گزینهٔ «هر کپشنی» (--any-caption) آن‌ها را هم در بر می‌گیرد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n post in the captures does not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of one post; the sentence for more has its own text.</extracomment>
        <translation>
            <numerusform>%n پست در ضبط‌ها، #%1 را در کپشن ندارد؛ گزینهٔ «هر کپشنی» (--any-caption) آن را هم در بر می‌گیرد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n posts in the captures do not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of more than one post.</extracomment>
        <translation>
            <numerusform>%n پست در ضبط‌ها، #%1 را در کپشن ندارند؛ گزینهٔ «هر کپشنی» (--any-caption) آن‌ها را هم در بر می‌گیرد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not saved: %n file(s) whose addresses had expired, and their posts. Save a fresh capture in your browser and import it right after.</source>
        <translation>
            <numerusform>ذخیره نشد: %n فایل که نشانی‌شان منقضی شده بود، همراه با پست‌هایشان. در مرورگرتان ضبط تازه‌ای ذخیره کنید و بلافاصله آن را وارد کنید.</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture %1 holds your browser&apos;s cookies, which can sign in as you: Tagharvest read none of them. Delete the file now that it is imported.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>ضبط %1 کوکی‌های مرورگر شما را دارد که با آن‌ها می‌توان به نام شما وارد حساب شد: Tagharvest هیچ‌کدام از آن‌ها را نخواند. اکنون که فایل وارد شده است، آن را حذف کنید.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking: the last %n post(s) of the listing were all outside the dates from %1 to %2.</source>
        <extracomment>%1 and %2 are days, such as 2026-01-31.</extracomment>
        <translation>
            <numerusform>جستجو متوقف شد: %n پست آخر فهرست همگی بیرون از بازهٔ تاریخ از %1 تا %2 بودند.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking: the last %n post(s) of the listing were all outside the dates from %1.</source>
        <extracomment>%1 is a day, such as 2026-01-31.</extracomment>
        <translation>
            <numerusform>جستجو متوقف شد: %n پست آخر فهرست همگی بیرون از بازهٔ تاریخ از %1 به بعد بودند.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking: the last %n post(s) of the listing were all outside the dates until %1.</source>
        <extracomment>%1 is a day, such as 2026-01-31.</extracomment>
        <translation>
            <numerusform>جستجو متوقف شد: %n پست آخر فهرست همگی بیرون از بازهٔ تاریخ تا %1 بودند.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every media address of the posts to take had expired (%n file(s)): the service signs its addresses for some days, videos for less. Save a fresh capture in your browser and import it right after.</source>
        <translation>
            <numerusform>همهٔ نشانی‌های رسانهٔ پست‌هایی که باید گرفته می‌شدند منقضی شده بودند (%n فایل): سرویس نشانی‌هایش را برای چند روز امضا می‌کند و نشانی ویدیوها را برای مدتی کوتاه‌تر. در مرورگرتان ضبط تازه‌ای ذخیره کنید و بلافاصله آن را وارد کنید.</numerusform>
        </translation>
    </message>
    <message>
        <source>only new posts</source>
        <translation>فقط پست‌های جدید</translation>
    </message>
    <message>
        <source>only pictures</source>
        <translation>فقط تصاویر</translation>
    </message>
    <message>
        <source>only videos</source>
        <translation>فقط ویدیوها</translation>
    </message>
    <message>
        <source>also CSV and JSON</source>
        <translation>همچنین CSV و JSON</translation>
    </message>
    <message>
        <source>also CSV</source>
        <translation>همچنین CSV</translation>
    </message>
    <message>
        <source>also JSON</source>
        <translation>همچنین JSON</translation>
    </message>
    <message>
        <source>no report page</source>
        <translation>بدون صفحهٔ گزارش</translation>
    </message>
    <message>
        <source>any caption</source>
        <translation>هر کپشنی</translation>
    </message>
</context>
<context>
    <name>service_answers</name>
    <message>
        <source>The service answered in a form Tagharvest does not understand (%1).</source>
        <extracomment>%1 is what was wrong in the answer, in English: a detail for whoever reads the answer&apos;s fields.</extracomment>
        <translation>سرویس به شکلی پاسخ داد که Tagharvest آن را نمی‌فهمد (%1).</translation>
    </message>
    <message>
        <source>The service sent the multi-media post %1 without its &quot;%2&quot; field.</source>
        <extracomment>%1 is a post&apos;s code; %2 the name of a field of the service&apos;s answer.</extracomment>
        <translation>سرویس پست چندرسانه‌ای %1 را بدون فیلد «%2» فرستاد.</translation>
    </message>
    <message>
        <source>The service sent the multi-media post %1 with a malformed list of items.</source>
        <extracomment>%1 is a post&apos;s code.</extracomment>
        <translation>سرویس پست چندرسانه‌ای %1 را با فهرست بدساختی از موارد فرستاد.</translation>
    </message>
    <message numerus="yes">
        <source>The service sent the multi-media post %1 with %n item(s), more than any post of the service holds (%2).</source>
        <extracomment>%1 is a post&apos;s code; %2 the most items a post of the service holds.</extracomment>
        <translation>
            <numerusform>سرویس پست چندرسانه‌ای %1 را با %n مورد فرستاد، یعنی بیش از آنچه هر پستی در سرویس می‌تواند داشته باشد (%2).</numerusform>
        </translation>
    </message>
    <message>
        <source>The service sent the multi-media post %1 with a malformed address.</source>
        <extracomment>%1 is a post&apos;s code.</extracomment>
        <translation>سرویس پست چندرسانه‌ای %1 را با نشانی بدساختی فرستاد.</translation>
    </message>
</context>
<context>
    <name>sheet_and_report</name>
    <message>
        <source>This run&apos;s files are saved in %1, but the spreadsheet there was not replaced, so they are not listed in it. A later run for the same hashtag lists them.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>فایل‌های این اجرا در %1 ذخیره شده‌اند، اما صفحه‌گستردهٔ آن‌جا جایگزین نشد، بنابراین در آن فهرست نشده‌اند. اجرای بعدی برای همین هشتگ آن‌ها را فهرست می‌کند.</translation>
    </message>
</context>
<context>
    <name>spreadsheet</name>
    <message>
        <source>Could not write the spreadsheet %1: %2</source>
        <extracomment>%1 is a file; %2 the spreadsheet library&apos;s own words for the failure, in English.</extracomment>
        <translation>نوشتن صفحه‌گستردهٔ %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: the folder %2 does not exist.</source>
        <extracomment>%1 is a file; %2 the folder it goes in.</extracomment>
        <translation>نوشتن صفحه‌گستردهٔ %1 ممکن نشد: پوشهٔ %2 وجود ندارد.</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: the file could not be created.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>نوشتن صفحه‌گستردهٔ %1 ممکن نشد: ایجاد فایل ممکن نشد.</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: the worksheet could not be created.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>نوشتن صفحه‌گستردهٔ %1 ممکن نشد: ایجاد کاربرگ ممکن نشد.</translation>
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
        <translation>سقف دانلود</translation>
    </message>
    <message>
        <source>Number of images to download</source>
        <translation>تعداد تصاویر برای دانلود</translation>
    </message>
    <message>
        <source>Hashtag Term To Search</source>
        <translation>هشتگ برای جستجو</translation>
    </message>
    <message>
        <source>Do not include the #</source>
        <translation>علامت # را ننویسید</translation>
    </message>
    <message>
        <source>START</source>
        <translation>شروع</translation>
    </message>
    <message>
        <source>Collects the posts of the hashtag, up to the download limit</source>
        <translation>پست‌های هشتگ را تا سقف دانلود گردآوری می‌کند</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>آموزش</translation>
    </message>
    <message>
        <source>Opens the training page in your web browser</source>
        <translation>صفحهٔ آموزش را در مرورگر وب شما باز می‌کند</translation>
    </message>
    <message>
        <source>Options…</source>
        <translation>گزینه‌ها…</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>گزینه‌ها</translation>
    </message>
    <message>
        <source>Only new posts, pictures or videos, a range of days, CSV and JSON files</source>
        <translation>فقط پست‌های جدید، تصاویر یا ویدیوها، بازه‌ای از روزها، فایل‌های CSV و JSON</translation>
    </message>
    <message>
        <source>Import browser capture…</source>
        <translation>وارد کردن ضبط مرورگر…</translation>
    </message>
    <message>
        <source>Import browser capture</source>
        <translation>وارد کردن ضبط مرورگر</translation>
    </message>
    <message>
        <source>Collects the hashtag from what your own browser received, saved as a HAR file; you can also drop the file on this window</source>
        <translation>هشتگ را از آنچه مرورگر خودتان دریافت کرده و به‌صورت فایل HAR ذخیره شده است گردآوری می‌کند؛ همچنین می‌توانید فایل را روی این پنجره رها کنید</translation>
    </message>
    <message>
        <source>Options set</source>
        <translation>گزینه‌های تنظیم‌شده</translation>
    </message>
    <message>
        <source>Browser captures (*.har);;All files (*)</source>
        <translation>ضبط‌های مرورگر (*.har);;همهٔ فایل‌ها (*)</translation>
    </message>
    <message>
        <source>

The details of this run are in the log %1.</source>
        <translation>

جزئیات این اجرا در فایل لاگ %1 آمده است.</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>باز کردن گزارش</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>باز کردن پوشه</translation>
    </message>
    <message>
        <source>

Close the spreadsheet in the other program, then press Retry. Cancel keeps the earlier spreadsheet; this run&apos;s files stay saved.</source>
        <translation>

صفحه‌گسترده را در برنامهٔ دیگر ببندید، سپس «تلاش دوباره» را بزنید. «انصراف» صفحه‌گستردهٔ قبلی را نگه می‌دارد؛ فایل‌های این اجرا ذخیره‌شده باقی می‌مانند.</translation>
    </message>
</context>
<context>
    <name>tagharvest::options_dialog</name>
    <message>
        <source>Options</source>
        <translation>گزینه‌ها</translation>
    </message>
    <message>
        <source>Only posts that this hashtag&apos;s folder does not hold yet</source>
        <translation>فقط پست‌هایی که هنوز در پوشهٔ این هشتگ نیستند</translation>
    </message>
    <message>
        <source>Goes on where the last such run was stopped, and lists the whole collection in the spreadsheet</source>
        <translation>از جایی که آخرین اجرای از این دست متوقف شد ادامه می‌دهد و کل مجموعه را در صفحه‌گسترده فهرست می‌کند</translation>
    </message>
    <message>
        <source>Pictures and videos</source>
        <translation>تصاویر و ویدیوها</translation>
    </message>
    <message>
        <source>Only pictures</source>
        <translation>فقط تصاویر</translation>
    </message>
    <message>
        <source>Only videos</source>
        <translation>فقط ویدیوها</translation>
    </message>
    <message>
        <source>A post of several items counts when all its items are of that kind</source>
        <translation>پستی که چند مورد دارد فقط وقتی به شمار می‌آید که همهٔ موارد آن از همان نوع باشند</translation>
    </message>
    <message>
        <source>From</source>
        <translation>از</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>تا</translation>
    </message>
    <message>
        <source>A CSV file for Excel (instagram_data.csv)</source>
        <translation>فایل CSV برای Excel (instagram_data.csv)</translation>
    </message>
    <message>
        <source>A JSON file for scripts (instagram_data.json)</source>
        <translation>فایل JSON برای اسکریپت‌ها (instagram_data.json)</translation>
    </message>
    <message>
        <source>A report page to open in a browser (tagharvest-report.html)</source>
        <translation>صفحهٔ گزارش برای باز کردن در مرورگر (tagharvest-report.html)</translation>
    </message>
    <message>
        <source>Also posts whose caption does not carry the hashtag</source>
        <translation>همچنین پست‌هایی که کپشنشان هشتگ را ندارد</translation>
    </message>
    <message>
        <source>A browser capture holds whatever the page showed; without this, an import takes only the posts whose caption carries the hashtag</source>
        <translation>ضبط مرورگر هر چیزی را که صفحه نشان داده است در بر دارد؛ بدون این گزینه، هنگام وارد کردن فقط پست‌هایی برداشته می‌شوند که کپشنشان هشتگ را دارد</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>نوع:</translation>
    </message>
    <message>
        <source>Days (UTC):</source>
        <translation>روزها (UTC):</translation>
    </message>
    <message>
        <source>Also write:</source>
        <translation>خروجی‌های دیگر:</translation>
    </message>
    <message>
        <source>Imports:</source>
        <translation>وارد کردن:</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>زبان سیستم</translation>
    </message>
    <message>
        <source>Tagharvest speaks the chosen language from its next start.</source>
        <translation>از دفعهٔ بعد که Tagharvest باز شود، به زبان انتخاب‌شده نمایش داده می‌شود.</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>زبان:</translation>
    </message>
</context>
<context>
    <name>tagharvest::progress_view</name>
    <message>
        <source>Stop</source>
        <translation>توقف</translation>
    </message>
    <message>
        <source>Stops the run, keeping the posts saved so far</source>
        <translation>اجرا را متوقف می‌کند و پست‌های ذخیره‌شده تا این لحظه را نگه می‌دارد</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>در حال توقف</translation>
    </message>
    <message>
        <source>Saving posts</source>
        <translation>در حال ذخیرهٔ پست‌ها</translation>
    </message>
    <message>
        <source>Saved %1 of at most %2 posts</source>
        <translation>%1 پست از حداکثر %2 پست ذخیره شد</translation>
    </message>
    <message>
        <source>Saved %1 posts</source>
        <translation>%1 پست ذخیره شد</translation>
    </message>
    <message>
        <source>Spreadsheet written</source>
        <translation>صفحه‌گسترده نوشته شد</translation>
    </message>
    <message>
        <source>Looking up #%1</source>
        <translation>در حال جستجوی #%1</translation>
    </message>
    <message>
        <source>Found #%1</source>
        <translation>هشتگ #%1 پیدا شد</translation>
    </message>
    <message>
        <source>%1 (%2 s)</source>
        <extracomment>a wait&apos;s reason, then the seconds left: &quot;The service asks us to slow down (42 s)&quot;</extracomment>
        <translation>%1 (%2 ثانیه)</translation>
    </message>
</context>
<context>
    <name>verify</name>
    <message>
        <source>There is no collection of #%1 to check in %2: its folder holds no record. Start the check where that run was started.</source>
        <extracomment>%1 is the hashtag; %2 its folder.</extracomment>
        <translation>هیچ مجموعه‌ای از #%1 برای بررسی در %2 وجود ندارد: پوشهٔ آن دفتر ثبت ندارد. بررسی را در همان جایی شروع کنید که آن اجرا شروع شده بود.</translation>
    </message>
    <message>
        <source>changed: %1</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>تغییرکرده: %1</translation>
    </message>
    <message>
        <source>missing: %1</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>ناموجود: %1</translation>
    </message>
    <message>
        <source>not in the record: %1</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>در دفتر ثبت نیست: %1</translation>
    </message>
    <message>
        <source>checksum unreadable: %1 (the record holds something else in its place, so it cannot be shown to be as collected)</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>چک‌سام ناخوانا: %1 (دفتر ثبت چیز دیگری به جای آن دارد، بنابراین نمی‌توان نشان داد که فایل همان‌گونه است که گردآوری شد)</translation>
    </message>
    <message numerus="yes">
        <source>%n file has no checksum in the record (saved before Tagharvest kept checksums, or found whole in the folder); only whether they are there was checked.</source>
        <extracomment>Said of one file; the sentence for more has its own text.</extracomment>
        <translation>
            <numerusform>%n فایل در دفتر ثبت چک‌سام ندارد (پیش از آن‌که Tagharvest چک‌سام نگه دارد ذخیره شده، یا کامل در پوشه یافت شده است)؛ فقط وجود آن بررسی شد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files have no checksum in the record (saved before Tagharvest kept checksums, or found whole in the folder); only whether they are there was checked.</source>
        <extracomment>Said of more than one file.</extracomment>
        <translation>
            <numerusform>%n فایل در دفتر ثبت چک‌سام ندارند (پیش از آن‌که Tagharvest چک‌سام نگه دارد ذخیره شده‌اند، یا کامل در پوشه یافت شده‌اند)؛ فقط وجود آن‌ها بررسی شد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>#%1: %n file(s) as collected, in %2.</source>
        <extracomment>%1 is the hashtag; %2 its folder.</extracomment>
        <translation>
            <numerusform>#%1: %n فایل بدون تغییر از زمان گردآوری، در %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1 does not match its record in %2: %3 changed, %4 missing, %5 not in the record.</source>
        <extracomment>%1 is the hashtag; %2 its folder; %3, %4 and %5 numbers of files.</extracomment>
        <translation>هشتگ #%1 با دفتر ثبت خود در %2 مطابقت ندارد: %3 فایل تغییرکرده، %4 فایل ناموجود، %5 فایل که در دفتر ثبت نیست.</translation>
    </message>
    <message>
        <source>#%1 does not match its record in %2: %3 changed, %4 missing, %5 not in the record, %6 with a checksum unreadable.</source>
        <extracomment>%1 is the hashtag; %2 its folder; %3 to %6 numbers of files.</extracomment>
        <translation>هشتگ #%1 با دفتر ثبت خود در %2 مطابقت ندارد: %3 فایل تغییرکرده، %4 فایل ناموجود، %5 فایل که در دفتر ثبت نیست، %6 فایل با چک‌سام ناخوانا.</translation>
    </message>
</context>
</TS>
