<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>browser_capture</name>
    <message>
        <source>Could not read the browser capture %1: %2</source>
        <extracomment>%1 is a file; %2 the reason.</extracomment>
        <translation>无法读取浏览器捕获文件 %1：%2</translation>
    </message>
    <message>
        <source>Could not open the browser capture %1: %2</source>
        <extracomment>%1 is a file; %2 the reason.</extracomment>
        <translation>无法打开浏览器捕获文件 %1：%2</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it is empty. Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>文件 %1 不是浏览器捕获文件（HAR 文件）：该文件为空。请使用浏览器的“Save all as HAR”或“Export HAR”保存该标签页的网络流量。</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it is not JSON. Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>文件 %1 不是浏览器捕获文件（HAR 文件）：其内容不是 JSON。请使用浏览器的“Save all as HAR”或“Export HAR”保存该标签页的网络流量。</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it ends before its list of entries. Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>文件 %1 不是浏览器捕获文件（HAR 文件）：文件在条目列表出现之前就已结束。请使用浏览器的“Save all as HAR”或“Export HAR”保存该标签页的网络流量。</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it has no list of entries (log.entries). Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>文件 %1 不是浏览器捕获文件（HAR 文件）：其中没有条目列表（log.entries）。请使用浏览器的“Save all as HAR”或“Export HAR”保存该标签页的网络流量。</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>&quot;%1&quot; stands where a HASHTAG goes, and a hashtag cannot begin with &quot;-&quot;</source>
        <extracomment>A usage error; %1 is what was typed. HASHTAG names the argument, as the usage text does.</extracomment>
        <translation>“%1”位于 HASHTAG 的位置，但话题标签不能以“-”开头</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot; (a hashtag cannot begin with &quot;-&quot;)</source>
        <extracomment>A usage error; %1 is what was typed.</extracomment>
        <translation>未知选项“%1”（话题标签不能以“-”开头）</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>A usage error; %1 is an option, such as --kind.</extracomment>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>--service-url must not hold a user name or password</source>
        <translation>--service-url 不得包含用户名或密码</translation>
    </message>
    <message>
        <source>--kind takes pictures or videos, not &quot;%1&quot;</source>
        <extracomment>A usage error; %1 is what was typed. &quot;pictures&quot; and &quot;videos&quot; are typed as they stand.</extracomment>
        <translation>--kind 的值应为 pictures 或 videos，而不是“%1”</translation>
    </message>
    <message>
        <source>--from-capture needs the path of a capture (a .har file)</source>
        <translation>--from-capture 需要一个捕获文件（.har 文件）的路径</translation>
    </message>
    <message>
        <source>--also takes csv, json or csv,json, not &quot;%1&quot;</source>
        <extracomment>A usage error; %1 is what was typed. &quot;csv&quot; and &quot;json&quot; are typed as they stand.</extracomment>
        <translation>--also 的值应为 csv、json 或 csv,json，而不是“%1”</translation>
    </message>
    <message>
        <source>--pause takes a number of seconds from 0 to 3600, not &quot;%1&quot;</source>
        <extracomment>A usage error; %1 is what was typed.</extracomment>
        <translation>--pause 的值应为 0 到 3600 之间的秒数，而不是“%1”</translation>
    </message>
    <message>
        <source>--verify needs a HASHTAG (or several)</source>
        <translation>--verify 需要一个 HASHTAG（或多个）</translation>
    </message>
    <message>
        <source>--verify checks a folder; it takes no --from-capture</source>
        <translation>--verify 用于检查文件夹，不能与 --from-capture 一起使用</translation>
    </message>
    <message>
        <source>--any-caption goes with --from-capture</source>
        <translation>--any-caption 须与 --from-capture 一起使用</translation>
    </message>
    <message>
        <source>give a HASHTAG (or several) and a LIMIT</source>
        <extracomment>A usage error. HASHTAG and LIMIT name the arguments, as the usage text does.</extracomment>
        <translation>请指定一个 HASHTAG（或多个）和一个 LIMIT</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved.</source>
        <extracomment>%1 of %n hashtags were collected.</extracomment>
        <translation>
            <numerusform>已保存 %n 个话题标签中的 %1 个。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved; failed: %2.</source>
        <extracomment>%1 of %n hashtags were collected; %2 lists the hashtags that failed.</extracomment>
        <translation>
            <numerusform>已保存 %n 个话题标签中的 %1 个；失败：%2。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved; not started or stopped: %2.</source>
        <extracomment>%1 of %n hashtags were collected; %2 were not started or were stopped.</extracomment>
        <translation>
            <numerusform>已保存 %n 个话题标签中的 %1 个；未开始或已停止：%2。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved; failed: %2; not started or stopped: %3.</source>
        <extracomment>%1 of %n hashtags were collected; %2 lists the hashtags that failed; %3 were not started or were stopped.</extracomment>
        <translation>
            <numerusform>已保存 %n 个话题标签中的 %1 个；失败：%2；未开始或已停止：%3。</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1 (%2 of %3)</source>
        <extracomment>A progress line: the hashtag %1 is the %2nd of %3 to collect.</extracomment>
        <translation>#%1（第 %2 个，共 %3 个）</translation>
    </message>
    <message>
        <source>The report page: %1</source>
        <extracomment>%1 is the report page&apos;s file.</extracomment>
        <translation>报告页面：%1</translation>
    </message>
</context>
<context>
    <name>folder_lock</name>
    <message>
        <source>Another Tagharvest run is using %1 now, so this one did not start. Wait until that run ends, or stop it, then start this one again.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>另一个 Tagharvest 运行正在使用 %1，因此本次运行未开始。请等待该运行结束或将其停止，然后重新启动本次运行。</translation>
    </message>
    <message>
        <source>The lock file %1 is a link or not a plain file, so this run did not start: Tagharvest follows no link in a hashtag folder. Remove it from the folder, then try again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>锁定文件 %1 是一个链接或不是普通文件，因此本次运行未开始：Tagharvest 不会跟随话题标签文件夹中的任何链接。请将其从该文件夹中删除，然后重试。</translation>
    </message>
</context>
<context>
    <name>inputs</name>
    <message>
        <source>The download limit must be a whole number, such as 20; &quot;%1&quot; is not.</source>
        <extracomment>%1 is what was typed.</extracomment>
        <translation>下载上限必须是整数，例如 20；“%1”不是整数。</translation>
    </message>
    <message>
        <source>A hashtag cannot contain / \ &lt; &gt; : &quot; | ? * or control characters; type the hashtag alone, without them.</source>
        <translation>话题标签不能包含 / \ &lt; &gt; : &quot; | ? * 或控制字符；请只输入话题标签本身，不要包含这些字符。</translation>
    </message>
</context>
<context>
    <name>media_downloads</name>
    <message numerus="yes">
        <source>%n file(s): %1 …</source>
        <extracomment>A progress line: %n files being saved at once; %1 is the first one&apos;s name.</extracomment>
        <translation>
            <numerusform>%n 个文件：%1 …</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>media_rows</name>
    <message>
        <source>The service listed the video %1 without its video address, so it cannot be saved.</source>
        <extracomment>%1 is a post&apos;s code.</extracomment>
        <translation>该服务列出了视频 %1，但未提供其视频地址，因此无法保存。</translation>
    </message>
</context>
<context>
    <name>outcome</name>
    <message>
        <source>All images scraped and saved to images folder</source>
        <translation>所有图片均已抓取并保存到 images 文件夹</translation>
    </message>
    <message>
        <source>Stopped before any post was saved.</source>
        <translation>在保存任何帖子之前已停止。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n post(s) (%2) saved to %1, with their spreadsheet.</source>
        <extracomment>%2 is the number of files, such as &quot;3 files&quot;; %1 is a folder.</extracomment>
        <translation>
            <numerusform>已停止：%n 条帖子（%2）已连同其电子表格保存到 %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer ran out of memory during the run. Close other programs and try again.</source>
        <translation>运行期间计算机内存不足。请关闭其他程序，然后重试。</translation>
    </message>
    <message>
        <source>The run failed unexpectedly: %1</source>
        <extracomment>%1 is the program&apos;s own description of the failure, in English.</extracomment>
        <translation>运行意外失败：%1</translation>
    </message>
</context>
<context>
    <name>output_folders</name>
    <message>
        <source>the system did not say why.</source>
        <extracomment>Put after &quot;Could not … :&quot; in place of the system&apos;s reason for a failure.</extracomment>
        <translation>系统未说明原因。</translation>
    </message>
    <message>
        <source>permission denied. Start Tagharvest from a folder that you can write to, such as your Documents folder.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure.</extracomment>
        <translation>权限被拒绝。请从您有写入权限的文件夹（例如您的“文档”文件夹）启动 Tagharvest。</translation>
    </message>
    <message>
        <source>the path is too long for the system. Use a shorter hashtag, or start Tagharvest from a folder nearer the top of the drive.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure.</extracomment>
        <translation>路径过长，系统无法处理。请使用较短的话题标签，或从更靠近驱动器根目录的文件夹启动 Tagharvest。</translation>
    </message>
    <message>
        <source>the disk is full. Check the free disk space, then start again.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure.</extracomment>
        <translation>磁盘已满。请检查可用磁盘空间，然后重新开始。</translation>
    </message>
    <message>
        <source>%1 is open in another program; close it and start again.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure; %1 is a file&apos;s name.</extracomment>
        <translation>%1 已在另一个程序中打开；请将其关闭，然后重新开始。</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Could not lock %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法锁定 %1：%2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message>
        <source>Could not use %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法使用 %1：%2</translation>
    </message>
    <message>
        <source>Could not replace %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法替换 %1：%2</translation>
    </message>
    <message>
        <source>Could not read the folder %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法读取文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Could not save files in the folder %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法在文件夹 %1 中保存文件：%2</translation>
    </message>
    <message>
        <source>Could not create a folder in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法在 %1 中创建文件夹：%2</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法在 %1 中写入电子表格：%2</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法写入电子表格 %1：%2</translation>
    </message>
    <message>
        <source>Could not replace the spreadsheet %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法替换电子表格 %1：%2</translation>
    </message>
    <message>
        <source>Could not write the CSV file in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法在 %1 中写入 CSV 文件：%2</translation>
    </message>
    <message>
        <source>Could not write the CSV file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法写入 CSV 文件 %1：%2</translation>
    </message>
    <message>
        <source>Could not replace the CSV file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法替换 CSV 文件 %1：%2</translation>
    </message>
    <message>
        <source>Could not write the JSON file in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法在 %1 中写入 JSON 文件：%2</translation>
    </message>
    <message>
        <source>Could not write the JSON file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法写入 JSON 文件 %1：%2</translation>
    </message>
    <message>
        <source>Could not replace the JSON file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法替换 JSON 文件 %1：%2</translation>
    </message>
    <message>
        <source>Could not write the checksum manifest in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法在 %1 中写入校验和清单：%2</translation>
    </message>
    <message>
        <source>Could not write the checksum manifest %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法写入校验和清单 %1：%2</translation>
    </message>
    <message>
        <source>Could not replace the checksum manifest %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法替换校验和清单 %1：%2</translation>
    </message>
    <message>
        <source>Could not write the report page in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法在 %1 中写入报告页面：%2</translation>
    </message>
    <message>
        <source>Could not write the report page %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法写入报告页面 %1：%2</translation>
    </message>
    <message>
        <source>Could not replace the report page %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>无法替换报告页面 %1：%2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: a file has that name. Move or rename that file, then start again.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>无法创建文件夹 %1：已有同名文件。请移动该文件或将其重命名，然后重新开始。</translation>
    </message>
    <message>
        <source>Could not find your Documents folder: the system did not say where it is. Start Tagharvest from a folder that you can write to.</source>
        <translation>找不到您的“文档”文件夹：系统未提供其位置。请从您有写入权限的文件夹启动 Tagharvest。</translation>
    </message>
    <message>
        <source>Could not replace %1: a folder has that name. Move or rename that folder, then start again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>无法替换 %1：已有同名文件夹。请移动该文件夹或将其重命名，然后重新开始。</translation>
    </message>
    <message>
        <source>Could not use the collection record %1: a folder has that name. Move or rename that folder, then start again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>无法使用采集记录 %1：已有同名文件夹。请移动该文件夹或将其重命名，然后重新开始。</translation>
    </message>
</context>
<context>
    <name>post_filters</name>
    <message>
        <source>The from date &quot;%1&quot; is not a day written as YYYY-MM-DD, such as 2026-01-31.</source>
        <translation>起始日期“%1”不是 YYYY-MM-DD 格式的日期（例如 2026-01-31）。</translation>
    </message>
    <message>
        <source>The until date &quot;%1&quot; is not a day written as YYYY-MM-DD, such as 2026-01-31.</source>
        <translation>截止日期“%1”不是 YYYY-MM-DD 格式的日期（例如 2026-01-31）。</translation>
    </message>
    <message>
        <source>The from date &quot;%1&quot; is outside the days that posts have: give a day from %2 to %3.</source>
        <translation>起始日期“%1”超出了帖子可能的日期范围：请指定 %2 至 %3 之间的日期。</translation>
    </message>
    <message>
        <source>The until date &quot;%1&quot; is outside the days that posts have: give a day from %2 to %3.</source>
        <translation>截止日期“%1”超出了帖子可能的日期范围：请指定 %2 至 %3 之间的日期。</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <extracomment>An option of a run, shown in a list of the options set. %1 and %2 are days, such as 2026-01-31.</extracomment>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>from %1</source>
        <extracomment>An option of a run, shown in a list of the options set. %1 is a day, such as 2026-01-31.</extracomment>
        <translation>%1 起</translation>
    </message>
    <message>
        <source>until %1</source>
        <extracomment>An option of a run, shown in a list of the options set. %1 is a day, such as 2026-01-31.</extracomment>
        <translation>截至 %1</translation>
    </message>
    <message>
        <source>The date range begins after it ends: from %1 to %2. Swap the two dates.</source>
        <extracomment>%1 and %2 are days, such as 2026-01-31.</extracomment>
        <translation>日期范围的开始晚于结束：%1 至 %2。请交换这两个日期。</translation>
    </message>
</context>
<context>
    <name>record_file</name>
    <message>
        <source>Move it out of the folder or rename it; the next run starts a new record and keeps the files there.</source>
        <translation>请将其移出该文件夹或重命名；下次运行将新建一份记录，并保留文件夹中的文件。</translation>
    </message>
    <message>
        <source>The file %1 is not a Tagharvest collection record, so nothing was checked. Move it out of the folder, then try again.</source>
        <translation>文件 %1 不是 Tagharvest 采集记录，因此未做任何检查。请将其移出该文件夹，然后重试。</translation>
    </message>
    <message>
        <source>The file %1 is not a Tagharvest collection record, so nothing was collected. Move it out of the folder, then try again.</source>
        <translation>文件 %1 不是 Tagharvest 采集记录，因此未采集任何内容。请将其移出该文件夹，然后重试。</translation>
    </message>
    <message>
        <source>The collection record %1 was written by a newer version of Tagharvest, so nothing was checked. Check this hashtag with that version.</source>
        <translation>采集记录 %1 由较新版本的 Tagharvest 写入，因此未做任何检查。请使用该版本检查此话题标签。</translation>
    </message>
    <message>
        <source>The collection record %1 was written by a newer version of Tagharvest, so nothing was collected. Collect this hashtag with that version.</source>
        <translation>采集记录 %1 由较新版本的 Tagharvest 写入，因此未采集任何内容。请使用该版本采集此话题标签。</translation>
    </message>
    <message>
        <source>The collection record %1 holds tables, views or triggers that Tagharvest did not put there, so nothing was checked: it may have been changed by another program. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>采集记录 %1 含有并非由 Tagharvest 创建的表、视图或触发器，因此未做任何检查：该记录可能已被其他程序修改。%2</translation>
    </message>
    <message>
        <source>The collection record %1 holds tables, views or triggers that Tagharvest did not put there, so nothing was collected: it may have been changed by another program. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>采集记录 %1 含有并非由 Tagharvest 创建的表、视图或触发器，因此未采集任何内容：该记录可能已被其他程序修改。%2</translation>
    </message>
    <message>
        <source>The collection record %1 belongs to #%2, not to #%3: it was copied from that hashtag&apos;s folder, so nothing was checked. %4</source>
        <extracomment>%1 is a file; %2 and %3 are hashtags; %4 says what to do with the file.</extracomment>
        <translation>采集记录 %1 属于 #%2，而不属于 #%3：它是从该话题标签的文件夹中复制过来的，因此未做任何检查。%4</translation>
    </message>
    <message>
        <source>The collection record %1 belongs to #%2, not to #%3: it was copied from that hashtag&apos;s folder, so nothing was collected. %4</source>
        <extracomment>%1 is a file; %2 and %3 are hashtags; %4 says what to do with the file.</extracomment>
        <translation>采集记录 %1 属于 #%2，而不属于 #%3：它是从该话题标签的文件夹中复制过来的，因此未采集任何内容。%4</translation>
    </message>
    <message>
        <source>The collection record %1 is a link to another file, so nothing was checked: Tagharvest follows no link in a hashtag folder. Remove the link from the folder, then try again.</source>
        <translation>采集记录 %1 是指向另一个文件的链接，因此未做任何检查：Tagharvest 不会跟随话题标签文件夹中的任何链接。请将该链接从文件夹中删除，然后重试。</translation>
    </message>
    <message>
        <source>The collection record %1 is a link to another file, so nothing was collected: Tagharvest follows no link in a hashtag folder. Remove the link from the folder, then try again.</source>
        <translation>采集记录 %1 是指向另一个文件的链接，因此未采集任何内容：Tagharvest 不会跟随话题标签文件夹中的任何链接。请将该链接从文件夹中删除，然后重试。</translation>
    </message>
    <message>
        <source>The collection record %1 cannot be written, so nothing was checked. Make the file writable (on Windows: its Properties, clear Read-only), then try again.</source>
        <translation>采集记录 %1 无法写入，因此未做任何检查。请将该文件设为可写（在 Windows 中：打开该文件的“属性”，取消勾选“只读”），然后重试。</translation>
    </message>
    <message>
        <source>The collection record %1 cannot be written, so nothing was collected. Make the file writable (on Windows: its Properties, clear Read-only), then try again.</source>
        <translation>采集记录 %1 无法写入，因此未采集任何内容。请将该文件设为可写（在 Windows 中：打开该文件的“属性”，取消勾选“只读”），然后重试。</translation>
    </message>
    <message>
        <source>The collection record %1 is damaged, so nothing was checked. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>采集记录 %1 已损坏，因此未做任何检查。%2</translation>
    </message>
    <message>
        <source>The collection record %1 is damaged, so nothing was collected. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>采集记录 %1 已损坏，因此未采集任何内容。%2</translation>
    </message>
    <message>
        <source>Could not write the collection record %1: the disk is full. Free some space, then try again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>无法写入采集记录 %1：磁盘已满。请释放一些空间，然后重试。</translation>
    </message>
    <message>
        <source>The collection record %1 holds a change that a stopped run left unfinished, so nothing was checked. Start a run of this hashtag where its folder can be written (it finishes the change), then try again.</source>
        <translation>采集记录 %1 含有一项被停止的运行遗留的未完成更改，因此未做任何检查。请在可以写入其文件夹的位置对此话题标签启动一次运行（该运行会完成这项更改），然后重试。</translation>
    </message>
    <message>
        <source>The collection record %1 holds a change that a stopped run left unfinished, so nothing was collected. Start a run of this hashtag where its folder can be written (it finishes the change), then try again.</source>
        <translation>采集记录 %1 含有一项被停止的运行遗留的未完成更改，因此未采集任何内容。请在可以写入其文件夹的位置对此话题标签启动一次运行（该运行会完成这项更改），然后重试。</translation>
    </message>
    <message>
        <source>The collection record %1 is held by another program, which is writing to it, so nothing was checked. Close that program (a database viewer, a backup or sync tool), then try again.</source>
        <translation>采集记录 %1 正被另一个程序占用并写入，因此未做任何检查。请关闭该程序（数据库查看器、备份或同步工具），然后重试。</translation>
    </message>
    <message>
        <source>The collection record %1 is held by another program, which is writing to it, so nothing was collected. Close that program (a database viewer, a backup or sync tool), then try again.</source>
        <translation>采集记录 %1 正被另一个程序占用并写入，因此未采集任何内容。请关闭该程序（数据库查看器、备份或同步工具），然后重试。</translation>
    </message>
    <message>
        <source>Could not use the collection record %1: %2. Check that the folder can be written to, then try again.</source>
        <extracomment>%1 is a file; %2 the database&apos;s own words for the failure, in English.</extracomment>
        <translation>无法使用采集记录 %1：%2。请检查该文件夹是否可以写入，然后重试。</translation>
    </message>
</context>
<context>
    <name>refusals</name>
    <message>
        <source>You can still collect it from what your own browser received: open the hashtag&apos;s page in your browser, save it as a browser capture (a HAR file) and import that (&quot;Import browser capture…&quot; in the window, --from-capture on the command line; the README says how).</source>
        <translation>您仍可以根据自己的浏览器收到的内容采集它：在浏览器中打开该话题标签的页面，将其保存为浏览器捕获文件（HAR 文件），然后导入（在窗口中使用“导入浏览器捕获文件…”，在命令行中使用 --from-capture；具体方法请参阅 README）。</translation>
    </message>
    <message>
        <source>The service has flagged this network and refuses its requests for now. Try again much later, for instance tomorrow.</source>
        <translation>该服务已标记此网络，目前拒绝来自该网络的请求。请过较长时间后再试，例如明天。</translation>
    </message>
    <message>
        <source>The service shows #%1 only to signed-in users right now. Tagharvest works without an account, so it cannot list this hashtag itself. %2</source>
        <extracomment>%1 is the hashtag; %2 says how to collect it from the browser instead.</extracomment>
        <translation>该服务目前仅向已登录的用户显示 #%1。Tagharvest 无需帐户即可运行，因此无法自行列出此话题标签。%2</translation>
    </message>
    <message>
        <source>The service did not find the hashtag &quot;%1&quot;, or it has retired the interface that Tagharvest uses; the two cannot be told apart. %2</source>
        <extracomment>%1 is the hashtag; %2 says how to collect it from the browser instead.</extracomment>
        <translation>该服务未找到话题标签“%1”，或者已停用 Tagharvest 所使用的接口；这两种情况无法区分。%2</translation>
    </message>
    <message>
        <source>Cannot reach the service: it keeps failing. Check the connection and try again later.</source>
        <translation>无法连接到该服务：连接一再失败。请检查网络连接，稍后再试。</translation>
    </message>
    <message>
        <source>The service answered in a form Tagharvest does not understand.</source>
        <translation>该服务返回了 Tagharvest 无法理解的响应格式。</translation>
    </message>
    <message>
        <source>Type a hashtag to search for; it is empty.</source>
        <translation>请输入要搜索的话题标签；该字段为空。</translation>
    </message>
    <message>
        <source>The service does not know the hashtag &quot;%1&quot;.</source>
        <extracomment>%1 is the hashtag.</extracomment>
        <translation>该服务中没有话题标签“%1”。</translation>
    </message>
    <message>
        <source>The service asks us to slow down. Try again later, in a few hours.</source>
        <translation>该服务要求降低请求频率。请过几个小时后再试。</translation>
    </message>
    <message numerus="yes">
        <source>The service asks us to slow down. Try again in about %n minute(s).</source>
        <translation>
            <numerusform>该服务要求降低请求频率。请在大约 %n 分钟后重试。</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot reach the service. Check the connection and try again.</source>
        <translation>无法连接到该服务。请检查网络连接，然后重试。</translation>
    </message>
    <message>
        <source>The secure connection to the service failed (%1); a proxy or firewall that inspects secure connections can cause this. Ask your IT department whether Tagharvest may reach the service.</source>
        <extracomment>%1 is the network library&apos;s own description of the failure, in English.</extracomment>
        <translation>与该服务的安全连接失败（%1）；检查安全连接的代理服务器或防火墙可能导致此问题。请询问您的 IT 部门是否允许 Tagharvest 访问该服务。</translation>
    </message>
    <message>
        <source>The proxy server of this network refused to let Tagharvest through: it asks for a sign-in that your Windows account did not satisfy. Ask your IT department to let Tagharvest use the proxy.</source>
        <translation>此网络的代理服务器拒绝让 Tagharvest 通过：它要求登录验证，而您的 Windows 帐户未能通过。请让您的 IT 部门允许 Tagharvest 使用该代理服务器。</translation>
    </message>
    <message>
        <source>Cannot reach the service; trying again</source>
        <translation>无法连接到该服务；正在重试</translation>
    </message>
    <message>
        <source>The connection failed; trying again</source>
        <translation>连接失败；正在重试</translation>
    </message>
    <message>
        <source>The service asks us to slow down</source>
        <translation>该服务要求降低请求频率</translation>
    </message>
    <message>
        <source>The service is having trouble; trying again</source>
        <translation>该服务出现问题；正在重试</translation>
    </message>
    <message>
        <source>The service gave a media address that Tagharvest does not fetch, for %1.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>该服务为 %1 提供了 Tagharvest 不会获取的媒体地址。</translation>
    </message>
    <message>
        <source>The service offered %1 larger than any of its pictures or videos, so it was not saved.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>该服务提供的 %1 大于该服务的任何图片或视频，因此未保存。</translation>
    </message>
    <message>
        <source>Could not download %1: the connection failed.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>无法下载 %1：连接失败。</translation>
    </message>
    <message>
        <source>A download failed; trying again</source>
        <translation>下载失败；正在重试</translation>
    </message>
    <message>
        <source>Could not download %1: too many redirects.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>无法下载 %1：重定向次数过多。</translation>
    </message>
    <message>
        <source>Could not download %1: the service answered HTTP %2.</source>
        <extracomment>%1 is the name of a file; %2 an HTTP status code, such as 404.</extracomment>
        <translation>无法下载 %1：该服务返回了 HTTP %2。</translation>
    </message>
</context>
<context>
    <name>report_chart</name>
    <message numerus="yes">
        <source>%1: %Ln post(s)</source>
        <translation>
            <numerusform>%1：%Ln 条帖子</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln post has no time.</source>
        <extracomment>Said of exactly one post.</extracomment>
        <translation>
            <numerusform>%Ln 条帖子没有时间信息。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln posts have no time.</source>
        <translation>
            <numerusform>%Ln 条帖子没有时间信息。</numerusform>
        </translation>
    </message>
    <message>
        <source>No post has a time.</source>
        <translation>没有任何帖子带有时间信息。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln day has posts; the most on one day is %1.</source>
        <extracomment>Said of exactly one day.</extracomment>
        <translation>
            <numerusform>有帖子的日期共 %Ln 天；单日最多 %1 条。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days have posts; the most on one day is %1.</source>
        <translation>
            <numerusform>有帖子的日期共 %Ln 天；单日最多 %1 条。</numerusform>
        </translation>
    </message>
    <message>
        <source>Posts per day, %1 to %2</source>
        <translation>每日帖子数，%1 至 %2</translation>
    </message>
    <message>
        <source>The table beside the chart gives each day&apos;s number.</source>
        <translation>图表旁的表格列出了每天的帖子数。</translation>
    </message>
    <message numerus="yes">
        <source>%1 to %2, at most %Ln post(s) a day (UTC)</source>
        <translation>
            <numerusform>%1 至 %2，每日最多 %Ln 条帖子（UTC）</numerusform>
        </translation>
    </message>
    <message>
        <source>Posts per day (UTC)</source>
        <translation>每日帖子数（UTC）</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Posts</source>
        <translation>帖子数</translation>
    </message>
</context>
<context>
    <name>report_page</name>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln 字节</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.%2 KB</source>
        <comment>a size: %1 its whole kilobytes, %2 its tenths</comment>
        <translation>%1.%2 KB</translation>
    </message>
    <message>
        <source>%1.%2 MB</source>
        <comment>a size: %1 its whole megabytes, %2 its tenths</comment>
        <translation>%1.%2 MB</translation>
    </message>
    <message>
        <source>%1.%2 GB</source>
        <comment>a size: %1 its whole gigabytes, %2 its tenths</comment>
        <translation>%1.%2 GB</translation>
    </message>
    <message>
        <source>%1.%2 TB</source>
        <comment>a size: %1 its whole terabytes, %2 its tenths</comment>
        <translation>%1.%2 TB</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>无。</translation>
    </message>
    <message>
        <source>Posts</source>
        <translation>帖子</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Posted</source>
        <translation>发布时间</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>from the first post&apos;s time to the last&apos;s</comment>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>no times known</source>
        <translation>时间均未知</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>(not in the folder)</source>
        <translation>（不在文件夹中）</translation>
    </message>
    <message>
        <source>%1 — %2, %3</source>
        <comment>a file that is the same as others, its post&apos;s owner and shortcode</comment>
        <translation>%1 — %2，%3</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln file(s) more</source>
        <translation>
            <numerusform>另有 %Ln 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>No file is the same as another.</source>
        <translation>没有内容相同的文件。</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln group(s) of files more</source>
        <translation>
            <numerusform>另有 %Ln 组文件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>a post&apos;s shortcode, its owner, and its files no longer in the folder</comment>
        <translation>%1（%2）：%3</translation>
    </message>
    <message>
        <source>Every file is in the folder.</source>
        <translation>所有文件都在文件夹中。</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln post(s) more</source>
        <translation>
            <numerusform>另有 %Ln 条帖子</numerusform>
        </translation>
    </message>
    <message>
        <source>No run is recorded.</source>
        <translation>没有记录任何运行。</translation>
    </message>
    <message numerus="yes">
        <source>The latest %1 runs of %2; the %Ln earlier run is in the folder&apos;s record.</source>
        <extracomment>Said of exactly one earlier run.</extracomment>
        <translation>
            <numerusform>此处显示 %2 次运行中最近的 %1 次；较早的 %Ln 次运行见该文件夹的记录。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The latest %1 runs of %2; the %Ln earlier runs are in the folder&apos;s record.</source>
        <translation>
            <numerusform>此处显示 %2 次运行中最近的 %1 次；较早的 %Ln 次运行见该文件夹的记录。</numerusform>
        </translation>
    </message>
    <message>
        <source>Began (UTC)</source>
        <translation>开始时间（UTC）</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>New posts</source>
        <translation>新帖子</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>结束方式</translation>
    </message>
    <message>
        <source>Posts from</source>
        <translation>帖子来源</translation>
    </message>
    <message>
        <source>none</source>
        <comment>a run&apos;s options when it had none</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>the service&apos;s listing</source>
        <comment>where a run&apos;s posts came from</comment>
        <translation>该服务的列表</translation>
    </message>
    <message>
        <source>The contact sheet shows the first %1 posts of %2, as many as a page a browser can open holds; the spreadsheet lists them all.</source>
        <translation>缩略图总览显示 %2 条帖子中的前 %1 条，即浏览器能够打开的页面所能容纳的数量；电子表格列出了全部帖子。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln caption is cut here to their first %1 bytes, so that the page stays small enough to open quickly; the caption filter searches those, and the spreadsheet has every caption whole.</source>
        <extracomment>Said of exactly one caption.</extracomment>
        <translation>
            <numerusform>此处有 %Ln 条配文被截短为前 %1 个字节，以使页面足够小、能够快速打开；配文筛选只搜索截短后的内容，电子表格中则保留每条配文的全文。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln captions are cut here to their first %1 bytes, so that the page stays small enough to open quickly; the caption filter searches those, and the spreadsheet has every caption whole.</source>
        <translation>
            <numerusform>此处有 %Ln 条配文被截短为前 %1 个字节，以使页面足够小、能够快速打开；配文筛选只搜索截短后的内容，电子表格中则保留每条配文的全文。</numerusform>
        </translation>
    </message>
    <message>
        <source>Contact sheet</source>
        <translation>缩略图总览</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>of file: pictures or videos</comment>
        <translation>类型</translation>
    </message>
    <message>
        <source>any</source>
        <comment>kind of file</comment>
        <translation>任意</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>发布者</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>话题标签</translation>
    </message>
    <message>
        <source>From</source>
        <comment>the first day a filter lets through</comment>
        <translation>从</translation>
    </message>
    <message>
        <source>To</source>
        <comment>the last day a filter lets through</comment>
        <translation>至</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>配文</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>the filters</comment>
        <translation>清除</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>分页</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Arrow keys left and right, or Page Up and Page Down, turn the pages.</source>
        <translation>使用左右方向键或 Page Up 和 Page Down 键翻页。</translation>
    </message>
    <message>
        <source>Not in the folder</source>
        <comment>a tile whose file is no longer in the folder</comment>
        <translation>不在文件夹中</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>播放视频</translation>
    </message>
    <message>
        <source>Play %1</source>
        <comment>the play button&apos;s label for a screen reader; %1 the video&apos;s file name</comment>
        <translation>播放 %1</translation>
    </message>
    <message>
        <source>(no owner)</source>
        <translation>（无发布者）</translation>
    </message>
    <message>
        <source>from a browser capture</source>
        <comment>where a post came from</comment>
        <translation>来自浏览器捕获文件</translation>
    </message>
    <message>
        <source>listed by the service</source>
        <comment>where a post came from</comment>
        <translation>由该服务列出</translation>
    </message>
    <message>
        <source>file</source>
        <comment>a tile&apos;s link to its file</comment>
        <translation>文件</translation>
    </message>
    <message>
        <source>post</source>
        <comment>a tile&apos;s link to its post on the service</comment>
        <translation>帖子</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>your time: %1</source>
        <comment>a time in the reader&apos;s own time zone, beside the UTC one</comment>
        <translation>您的当地时间：%1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) shown of %1</source>
        <translation>
            <numerusform>已显示 %Ln 个文件（共 %1 个）</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1 — Tagharvest report</source>
        <comment>the page&apos;s title; %1 the hashtag</comment>
        <translation>#%1 — Tagharvest 报告</translation>
    </message>
    <message>
        <source>Written %1 from the folder&apos;s record.</source>
        <comment>%1 the time it was written</comment>
        <translation>根据该文件夹的记录生成于 %1。</translation>
    </message>
    <message>
        <source>Posts per day</source>
        <translation>每日帖子数</translation>
    </message>
    <message>
        <source>Hashtags that come with #%1</source>
        <translation>与 #%1 一同出现的话题标签</translation>
    </message>
    <message>
        <source>Owners who post most</source>
        <translation>发帖最多的发布者</translation>
    </message>
    <message>
        <source>Files that are the same file</source>
        <translation>内容相同的文件</translation>
    </message>
    <message>
        <source>Posts whose files are no longer in the folder</source>
        <translation>文件已不在文件夹中的帖子</translation>
    </message>
</context>
<context>
    <name>run_context</name>
    <message>
        <source>found #%1</source>
        <extracomment>A progress line: the service knows the hashtag %1.</extracomment>
        <translation>已找到 #%1</translation>
    </message>
    <message>
        <source>post %1: %2</source>
        <extracomment>A progress line: %1 is the post&apos;s number in the run, %2 its code.</extracomment>
        <translation>帖子 %1：%2</translation>
    </message>
    <message>
        <source>post %1 of %2: %3</source>
        <extracomment>A progress line: post %1 of at most %2 is taken; %3 is its code.</extracomment>
        <translation>帖子 %1/%2：%3</translation>
    </message>
    <message>
        <source>%1: waiting %2 s</source>
        <extracomment>A progress line: %1 says why the run waits, %2 how many seconds.</extracomment>
        <translation>%1：等待 %2 秒</translation>
    </message>
</context>
<context>
    <name>scheduler</name>
    <message>
        <source>The service address holds a user name or password; Tagharvest never signs in, so give the address without them.</source>
        <translation>该服务地址包含用户名或密码；Tagharvest 从不登录，因此请提供不含这些信息的地址。</translation>
    </message>
    <message>
        <source>The service address &quot;%1&quot; is not an http or https address.</source>
        <extracomment>%1 is the address that was given.</extracomment>
        <translation>该服务地址“%1”不是 http 或 https 地址。</translation>
    </message>
    <message>
        <source>Pausing between requests, as a person would</source>
        <translation>在请求之间暂停，如同真人操作</translation>
    </message>
</context>
<context>
    <name>scrape</name>
    <message>
        <source>The download limit cannot be negative; type 0 or more.</source>
        <translation>下载上限不能为负数；请输入 0 或更大的数。</translation>
    </message>
    <message numerus="yes">
        <source>Going on where the last run stopped, passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>从上次运行停止处继续，跳过已采集的 %n 条帖子。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The service no longer takes the place where the last run stopped, so the listing starts from the top, passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>该服务已不再接受上次运行停止的位置，因此从列表开头重新开始，跳过已采集的 %n 条帖子。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The last run stopped under other settings (service address, kind or days), so the listing starts from the top, passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>上次运行停止时使用的是其他设置（服务地址、类型或日期），因此从列表开头重新开始，跳过已采集的 %n 条帖子。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only new posts: passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>仅新帖子：跳过已采集的 %n 条帖子。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The capture %1 ends in the middle, as if its saving was cut short: the %n entries that were whole were read.</source>
        <extracomment>%1 is a file; %n the entries of the capture that were read whole.</extracomment>
        <translation>
            <numerusform>捕获文件 %1 在中途结束，似乎保存过程被中断：已读取其中 %n 个完整的条目。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The capture holds %n post(s).</source>
        <translation>
            <numerusform>该捕获文件包含 %n 条帖子。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The captures hold %n post(s) in all.</source>
        <translation>
            <numerusform>这些捕获文件共包含 %n 条帖子。</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture %1 holds the service&apos;s sign-in or checkpoint page and no answer with posts: the browser was not showing the hashtag. Open the hashtag&apos;s page in your browser, scroll through it, then save the capture again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>捕获文件 %1 包含该服务的登录或验证页面，但没有包含帖子的响应：浏览器当时显示的不是该话题标签。请在浏览器中打开该话题标签的页面并滚动浏览，然后重新保存捕获文件。</translation>
    </message>
    <message>
        <source>The browser did not keep the bodies of the service&apos;s answers in %1: Chrome and Edge keep about 200 MB of them and drop the oldest, and Firefox cuts each at 1 MB unless devtools.netmonitor.responseBodyLimit is raised. Save a shorter capture (in Firefox, raise the limit first) and import it.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>浏览器未在 %1 中保留该服务响应的正文：Chrome 和 Edge 只保留约 200 MB 并丢弃最早的部分，Firefox 则会将每个正文截断为 1 MB，除非调高 devtools.netmonitor.responseBodyLimit。请保存一个较短的捕获文件（在 Firefox 中请先调高该限制），然后将其导入。</translation>
    </message>
    <message>
        <source>The capture %1 holds no answer of the service: it was saved from another tab, or the developer tools were opened after the page. Open the developer tools first, then the hashtag&apos;s page, scroll, and save the capture again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>捕获文件 %1 不包含该服务的任何响应：它是从其他标签页保存的，或者开发者工具是在打开页面之后才打开的。请先打开开发者工具，再打开该话题标签的页面并滚动浏览，然后重新保存捕获文件。</translation>
    </message>
    <message numerus="yes">
        <source>The capture %1 holds %n answers of the service (%2) but no post in them: the service may have changed the form of its answers. The log names every answer seen; please report them.</source>
        <extracomment>%1 is a file; %2 the addresses of the first answers, as the service names them.</extracomment>
        <translation>
            <numerusform>捕获文件 %1 包含该服务的 %n 个响应（%2），但其中没有帖子：该服务可能更改了其响应的格式。日志中列出了所见的每个响应；请报告这些响应。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n post in the capture does not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of one post; the sentence for more has its own text.</extracomment>
        <translation>
            <numerusform>该捕获文件中有 %n 条帖子的配文不含 #%1；选项“任意配文”（--any-caption）也会采集这些帖子。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n posts in the capture do not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of more than one post.</extracomment>
        <translation>
            <numerusform>该捕获文件中有 %n 条帖子的配文不含 #%1；选项“任意配文”（--any-caption）也会采集这些帖子。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n post in the captures does not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of one post; the sentence for more has its own text.</extracomment>
        <translation>
            <numerusform>这些捕获文件中有 %n 条帖子的配文不含 #%1；选项“任意配文”（--any-caption）也会采集这些帖子。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n posts in the captures do not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of more than one post.</extracomment>
        <translation>
            <numerusform>这些捕获文件中有 %n 条帖子的配文不含 #%1；选项“任意配文”（--any-caption）也会采集这些帖子。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not saved: %n file(s) whose addresses had expired, and their posts. Save a fresh capture in your browser and import it right after.</source>
        <translation>
            <numerusform>未保存：%n 个地址已过期的文件及其帖子。请在浏览器中保存新的捕获文件，并在保存后立即导入。</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture %1 holds your browser&apos;s cookies, which can sign in as you: Tagharvest read none of them. Delete the file now that it is imported.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>捕获文件 %1 包含您浏览器的 Cookie，可用于以您的身份登录：Tagharvest 未读取其中任何 Cookie。该文件已导入，请立即将其删除。</translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking: the last %n post(s) of the listing were all outside the dates from %1 to %2.</source>
        <extracomment>%1 and %2 are days, such as 2026-01-31.</extracomment>
        <translation>
            <numerusform>已停止查找：列表中最后 %n 条帖子均不在 %1 至 %2 的日期范围内。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking: the last %n post(s) of the listing were all outside the dates from %1.</source>
        <extracomment>%1 is a day, such as 2026-01-31.</extracomment>
        <translation>
            <numerusform>已停止查找：列表中最后 %n 条帖子均不在 %1 起的日期范围内。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking: the last %n post(s) of the listing were all outside the dates until %1.</source>
        <extracomment>%1 is a day, such as 2026-01-31.</extracomment>
        <translation>
            <numerusform>已停止查找：列表中最后 %n 条帖子均不在截至 %1 的日期范围内。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every media address of the posts to take had expired (%n file(s)): the service signs its addresses for some days, videos for less. Save a fresh capture in your browser and import it right after.</source>
        <translation>
            <numerusform>待采集帖子的所有媒体地址均已过期（%n 个文件）：该服务为其地址签名的有效期为数天，视频地址则更短。请在浏览器中保存新的捕获文件，并在保存后立即导入。</numerusform>
        </translation>
    </message>
    <message>
        <source>only new posts</source>
        <translation>仅新帖子</translation>
    </message>
    <message>
        <source>only pictures</source>
        <translation>仅图片</translation>
    </message>
    <message>
        <source>only videos</source>
        <translation>仅视频</translation>
    </message>
    <message>
        <source>also CSV and JSON</source>
        <translation>同时生成 CSV 和 JSON</translation>
    </message>
    <message>
        <source>also CSV</source>
        <translation>同时生成 CSV</translation>
    </message>
    <message>
        <source>also JSON</source>
        <translation>同时生成 JSON</translation>
    </message>
    <message>
        <source>no report page</source>
        <translation>不生成报告页面</translation>
    </message>
    <message>
        <source>any caption</source>
        <translation>任意配文</translation>
    </message>
</context>
<context>
    <name>service_answers</name>
    <message>
        <source>The service answered in a form Tagharvest does not understand (%1).</source>
        <extracomment>%1 is what was wrong in the answer, in English: a detail for whoever reads the answer&apos;s fields.</extracomment>
        <translation>该服务返回了 Tagharvest 无法理解的响应格式（%1）。</translation>
    </message>
    <message>
        <source>The service sent the multi-media post %1 without its &quot;%2&quot; field.</source>
        <extracomment>%1 is a post&apos;s code; %2 the name of a field of the service&apos;s answer.</extracomment>
        <translation>该服务发送的多媒体帖子 %1 缺少“%2”字段。</translation>
    </message>
    <message>
        <source>The service sent the multi-media post %1 with a malformed list of items.</source>
        <extracomment>%1 is a post&apos;s code.</extracomment>
        <translation>该服务发送的多媒体帖子 %1 的内容项列表格式错误。</translation>
    </message>
    <message numerus="yes">
        <source>The service sent the multi-media post %1 with %n item(s), more than any post of the service holds (%2).</source>
        <extracomment>%1 is a post&apos;s code; %2 the most items a post of the service holds.</extracomment>
        <translation>
            <numerusform>该服务发送的多媒体帖子 %1 包含 %n 个内容项，超过了该服务单个帖子所能包含的上限（%2）。</numerusform>
        </translation>
    </message>
    <message>
        <source>The service sent the multi-media post %1 with a malformed address.</source>
        <extracomment>%1 is a post&apos;s code.</extracomment>
        <translation>该服务发送的多媒体帖子 %1 的地址格式错误。</translation>
    </message>
</context>
<context>
    <name>sheet_and_report</name>
    <message>
        <source>This run&apos;s files are saved in %1, but the spreadsheet there was not replaced, so they are not listed in it. A later run for the same hashtag lists them.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>本次运行的文件已保存在 %1 中，但其中的电子表格未被替换，因此这些文件未列入表中。之后对同一话题标签的运行会将其列入。</translation>
    </message>
</context>
<context>
    <name>spreadsheet</name>
    <message>
        <source>Could not write the spreadsheet %1: %2</source>
        <extracomment>%1 is a file; %2 the spreadsheet library&apos;s own words for the failure, in English.</extracomment>
        <translation>无法写入电子表格 %1：%2</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: the folder %2 does not exist.</source>
        <extracomment>%1 is a file; %2 the folder it goes in.</extracomment>
        <translation>无法写入电子表格 %1：文件夹 %2 不存在。</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: the file could not be created.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>无法写入电子表格 %1：无法创建该文件。</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: the worksheet could not be created.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>无法写入电子表格 %1：无法创建工作表。</translation>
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
        <translation>下载上限</translation>
    </message>
    <message>
        <source>Number of images to download</source>
        <translation>要下载的图片数量</translation>
    </message>
    <message>
        <source>Hashtag Term To Search</source>
        <translation>要搜索的话题标签</translation>
    </message>
    <message>
        <source>Do not include the #</source>
        <translation>不要包含 #</translation>
    </message>
    <message>
        <source>START</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Collects the posts of the hashtag, up to the download limit</source>
        <translation>采集该话题标签的帖子，最多达到下载上限</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>培训</translation>
    </message>
    <message>
        <source>Opens the training page in your web browser</source>
        <translation>在您的网页浏览器中打开培训页面</translation>
    </message>
    <message>
        <source>Options…</source>
        <translation>选项…</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Only new posts, pictures or videos, a range of days, CSV and JSON files</source>
        <translation>仅新帖子、图片或视频、日期范围、CSV 和 JSON 文件</translation>
    </message>
    <message>
        <source>Import browser capture…</source>
        <translation>导入浏览器捕获文件…</translation>
    </message>
    <message>
        <source>Import browser capture</source>
        <translation>导入浏览器捕获文件</translation>
    </message>
    <message>
        <source>Collects the hashtag from what your own browser received, saved as a HAR file; you can also drop the file on this window</source>
        <translation>根据您自己的浏览器收到并保存为 HAR 文件的内容采集该话题标签；您也可以将该文件拖放到此窗口</translation>
    </message>
    <message>
        <source>Options set</source>
        <translation>已设置的选项</translation>
    </message>
    <message>
        <source>Browser captures (*.har);;All files (*)</source>
        <translation>浏览器捕获文件 (*.har);;所有文件 (*)</translation>
    </message>
    <message>
        <source>

The details of this run are in the log %1.</source>
        <translation>

本次运行的详细信息位于日志 %1 中。</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>打开报告</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>

Close the spreadsheet in the other program, then press Retry. Cancel keeps the earlier spreadsheet; this run&apos;s files stay saved.</source>
        <translation>

请在另一个程序中关闭该电子表格，然后按“重试”。按“取消”将保留之前的电子表格；本次运行的文件仍会保存。</translation>
    </message>
</context>
<context>
    <name>tagharvest::options_dialog</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Only posts that this hashtag&apos;s folder does not hold yet</source>
        <translation>仅采集此话题标签的文件夹中尚未包含的帖子</translation>
    </message>
    <message>
        <source>Goes on where the last such run was stopped, and lists the whole collection in the spreadsheet</source>
        <translation>从上次此类运行停止处继续，并在电子表格中列出全部采集内容</translation>
    </message>
    <message>
        <source>Pictures and videos</source>
        <translation>图片和视频</translation>
    </message>
    <message>
        <source>Only pictures</source>
        <translation>仅图片</translation>
    </message>
    <message>
        <source>Only videos</source>
        <translation>仅视频</translation>
    </message>
    <message>
        <source>A post of several items counts when all its items are of that kind</source>
        <translation>包含多个内容项的帖子，仅当其所有内容项都属于该类型时才计入</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>至</translation>
    </message>
    <message>
        <source>A CSV file for Excel (instagram_data.csv)</source>
        <translation>用于 Excel 的 CSV 文件（instagram_data.csv）</translation>
    </message>
    <message>
        <source>A JSON file for scripts (instagram_data.json)</source>
        <translation>用于脚本的 JSON 文件（instagram_data.json）</translation>
    </message>
    <message>
        <source>A report page to open in a browser (tagharvest-report.html)</source>
        <translation>可在浏览器中打开的报告页面（tagharvest-report.html）</translation>
    </message>
    <message>
        <source>Also posts whose caption does not carry the hashtag</source>
        <translation>也包括配文中不含该话题标签的帖子</translation>
    </message>
    <message>
        <source>A browser capture holds whatever the page showed; without this, an import takes only the posts whose caption carries the hashtag</source>
        <translation>浏览器捕获文件包含页面显示过的所有内容；不勾选此项时，导入只采集配文中含有该话题标签的帖子</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Days (UTC):</source>
        <translation>日期（UTC）：</translation>
    </message>
    <message>
        <source>Also write:</source>
        <translation>同时生成：</translation>
    </message>
    <message>
        <source>Imports:</source>
        <translation>导入：</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>Tagharvest speaks the chosen language from its next start.</source>
        <translation>Tagharvest 将从下次启动起使用所选语言。</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
</context>
<context>
    <name>tagharvest::progress_view</name>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stops the run, keeping the posts saved so far</source>
        <translation>停止运行，并保留目前已保存的帖子</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>正在停止</translation>
    </message>
    <message>
        <source>Saving posts</source>
        <translation>正在保存帖子</translation>
    </message>
    <message>
        <source>Saved %1 of at most %2 posts</source>
        <translation>已保存 %1 条帖子（最多 %2 条）</translation>
    </message>
    <message>
        <source>Saved %1 posts</source>
        <translation>已保存 %1 条帖子</translation>
    </message>
    <message>
        <source>Spreadsheet written</source>
        <translation>电子表格已写入</translation>
    </message>
    <message>
        <source>Looking up #%1</source>
        <translation>正在查找 #%1</translation>
    </message>
    <message>
        <source>Found #%1</source>
        <translation>已找到 #%1</translation>
    </message>
    <message>
        <source>%1 (%2 s)</source>
        <extracomment>a wait&apos;s reason, then the seconds left: &quot;The service asks us to slow down (42 s)&quot;</extracomment>
        <translation>%1（%2 秒）</translation>
    </message>
</context>
<context>
    <name>verify</name>
    <message>
        <source>There is no collection of #%1 to check in %2: its folder holds no record. Start the check where that run was started.</source>
        <extracomment>%1 is the hashtag; %2 its folder.</extracomment>
        <translation>%2 中没有可检查的 #%1 采集内容：其文件夹中没有记录。请在启动那次运行的位置启动检查。</translation>
    </message>
    <message>
        <source>changed: %1</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>已更改：%1</translation>
    </message>
    <message>
        <source>missing: %1</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>缺失：%1</translation>
    </message>
    <message>
        <source>not in the record: %1</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>不在记录中：%1</translation>
    </message>
    <message>
        <source>checksum unreadable: %1 (the record holds something else in its place, so it cannot be shown to be as collected)</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>校验和无法读取：%1（记录中该位置存放的是其他内容，因此无法证明该文件与采集时一致）</translation>
    </message>
    <message numerus="yes">
        <source>%n file has no checksum in the record (saved before Tagharvest kept checksums, or found whole in the folder); only whether they are there was checked.</source>
        <extracomment>Said of one file; the sentence for more has its own text.</extracomment>
        <translation>
            <numerusform>%n 个文件在记录中没有校验和（保存于 Tagharvest 开始记录校验和之前，或是在文件夹中发现的已有完整文件）；仅检查了这些文件是否存在。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files have no checksum in the record (saved before Tagharvest kept checksums, or found whole in the folder); only whether they are there was checked.</source>
        <extracomment>Said of more than one file.</extracomment>
        <translation>
            <numerusform>%n 个文件在记录中没有校验和（保存于 Tagharvest 开始记录校验和之前，或是在文件夹中发现的已有完整文件）；仅检查了这些文件是否存在。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>#%1: %n file(s) as collected, in %2.</source>
        <extracomment>%1 is the hashtag; %2 its folder.</extracomment>
        <translation>
            <numerusform>#%1：%2 中的 %n 个文件与采集时一致。</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1 does not match its record in %2: %3 changed, %4 missing, %5 not in the record.</source>
        <extracomment>%1 is the hashtag; %2 its folder; %3, %4 and %5 numbers of files.</extracomment>
        <translation>#%1 与其在 %2 中的记录不符：%3 个已更改，%4 个缺失，%5 个不在记录中。</translation>
    </message>
    <message>
        <source>#%1 does not match its record in %2: %3 changed, %4 missing, %5 not in the record, %6 with a checksum unreadable.</source>
        <extracomment>%1 is the hashtag; %2 its folder; %3 to %6 numbers of files.</extracomment>
        <translation>#%1 与其在 %2 中的记录不符：%3 个已更改，%4 个缺失，%5 个不在记录中，%6 个校验和无法读取。</translation>
    </message>
</context>
</TS>
