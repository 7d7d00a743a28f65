<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>browser_capture</name>
    <message>
        <source>Could not read the browser capture %1: %2</source>
        <extracomment>%1 is a file; %2 the reason.</extracomment>
        <translation>No se pudo leer la captura del navegador %1: %2</translation>
    </message>
    <message>
        <source>Could not open the browser capture %1: %2</source>
        <extracomment>%1 is a file; %2 the reason.</extracomment>
        <translation>No se pudo abrir la captura del navegador %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it is empty. Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>El archivo %1 no es una captura del navegador (un archivo HAR): está vacío. Guarde el tráfico de red de la pestaña con la opción &quot;Save all as HAR&quot; o &quot;Export HAR&quot; del navegador.</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it is not JSON. Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>El archivo %1 no es una captura del navegador (un archivo HAR): no es JSON. Guarde el tráfico de red de la pestaña con la opción &quot;Save all as HAR&quot; o &quot;Export HAR&quot; del navegador.</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it ends before its list of entries. Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>El archivo %1 no es una captura del navegador (un archivo HAR): termina antes de su lista de entradas. Guarde el tráfico de red de la pestaña con la opción &quot;Save all as HAR&quot; o &quot;Export HAR&quot; del navegador.</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it has no list of entries (log.entries). Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>El archivo %1 no es una captura del navegador (un archivo HAR): no tiene lista de entradas (log.entries). Guarde el tráfico de red de la pestaña con la opción &quot;Save all as HAR&quot; o &quot;Export HAR&quot; del navegador.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>&quot;%1&quot; stands where a HASHTAG goes, and a hashtag cannot begin with &quot;-&quot;</source>
        <extracomment>A usage error; %1 is what was typed. HASHTAG names the argument, as the usage text does.</extracomment>
        <translation>&quot;%1&quot; ocupa el lugar de un HASHTAG, y un hashtag no puede empezar por &quot;-&quot;</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot; (a hashtag cannot begin with &quot;-&quot;)</source>
        <extracomment>A usage error; %1 is what was typed.</extracomment>
        <translation>opción desconocida &quot;%1&quot; (un hashtag no puede empezar por &quot;-&quot;)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>A usage error; %1 is an option, such as --kind.</extracomment>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>--service-url must not hold a user name or password</source>
        <translation>--service-url no debe contener un nombre de usuario ni una contraseña</translation>
    </message>
    <message>
        <source>--kind takes pictures or videos, not &quot;%1&quot;</source>
        <extracomment>A usage error; %1 is what was typed. &quot;pictures&quot; and &quot;videos&quot; are typed as they stand.</extracomment>
        <translation>--kind admite pictures o videos, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--from-capture needs the path of a capture (a .har file)</source>
        <translation>--from-capture necesita la ruta de una captura (un archivo .har)</translation>
    </message>
    <message>
        <source>--also takes csv, json or csv,json, not &quot;%1&quot;</source>
        <extracomment>A usage error; %1 is what was typed. &quot;csv&quot; and &quot;json&quot; are typed as they stand.</extracomment>
        <translation>--also admite csv, json o csv,json, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--pause takes a number of seconds from 0 to 3600, not &quot;%1&quot;</source>
        <extracomment>A usage error; %1 is what was typed.</extracomment>
        <translation>--pause admite un número de segundos de 0 a 3600, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--verify needs a HASHTAG (or several)</source>
        <translation>--verify necesita un HASHTAG (o varios)</translation>
    </message>
    <message>
        <source>--verify checks a folder; it takes no --from-capture</source>
        <translation>--verify comprueba una carpeta; no admite --from-capture</translation>
    </message>
    <message>
        <source>--any-caption goes with --from-capture</source>
        <translation>--any-caption solo se usa junto con --from-capture</translation>
    </message>
    <message>
        <source>give a HASHTAG (or several) and a LIMIT</source>
        <extracomment>A usage error. HASHTAG and LIMIT name the arguments, as the usage text does.</extracomment>
        <translation>indique un HASHTAG (o varios) y un LIMIT</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved.</source>
        <extracomment>%1 of %n hashtags were collected.</extracomment>
        <translation>
            <numerusform>%1 de %n hashtag guardado.</numerusform>
            <numerusform>%1 de %n hashtags guardados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved; failed: %2.</source>
        <extracomment>%1 of %n hashtags were collected; %2 lists the hashtags that failed.</extracomment>
        <translation>
            <numerusform>%1 de %n hashtag guardado; con errores: %2.</numerusform>
            <numerusform>%1 de %n hashtags guardados; con errores: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved; not started or stopped: %2.</source>
        <extracomment>%1 of %n hashtags were collected; %2 were not started or were stopped.</extracomment>
        <translation>
            <numerusform>%1 de %n hashtag guardado; sin iniciar o detenidos: %2.</numerusform>
            <numerusform>%1 de %n hashtags guardados; sin iniciar o detenidos: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved; failed: %2; not started or stopped: %3.</source>
        <extracomment>%1 of %n hashtags were collected; %2 lists the hashtags that failed; %3 were not started or were stopped.</extracomment>
        <translation>
            <numerusform>%1 de %n hashtag guardado; con errores: %2; sin iniciar o detenidos: %3.</numerusform>
            <numerusform>%1 de %n hashtags guardados; con errores: %2; sin iniciar o detenidos: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1 (%2 of %3)</source>
        <extracomment>A progress line: the hashtag %1 is the %2nd of %3 to collect.</extracomment>
        <translation>#%1 (%2 de %3)</translation>
    </message>
    <message>
        <source>The report page: %1</source>
        <extracomment>%1 is the report page&apos;s file.</extracomment>
        <translation>Página de informe: %1</translation>
    </message>
</context>
<context>
    <name>folder_lock</name>
    <message>
        <source>Another Tagharvest run is using %1 now, so this one did not start. Wait until that run ends, or stop it, then start this one again.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Otra ejecución de Tagharvest está usando %1 en este momento, por lo que esta no se inició. Espere a que esa ejecución termine, o deténgala, y vuelva a iniciar esta.</translation>
    </message>
    <message>
        <source>The lock file %1 is a link or not a plain file, so this run did not start: Tagharvest follows no link in a hashtag folder. Remove it from the folder, then try again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>El archivo de bloqueo %1 es un enlace o no es un archivo normal, por lo que esta ejecución no se inició: Tagharvest no sigue ningún enlace en la carpeta de un hashtag. Quítelo de la carpeta y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>inputs</name>
    <message>
        <source>The download limit must be a whole number, such as 20; &quot;%1&quot; is not.</source>
        <extracomment>%1 is what was typed.</extracomment>
        <translation>El límite de descargas debe ser un número entero, como 20; &quot;%1&quot; no lo es.</translation>
    </message>
    <message>
        <source>A hashtag cannot contain / \ &lt; &gt; : &quot; | ? * or control characters; type the hashtag alone, without them.</source>
        <translation>Un hashtag no puede contener / \ &lt; &gt; : &quot; | ? * ni caracteres de control; escriba solo el hashtag, sin ellos.</translation>
    </message>
</context>
<context>
    <name>media_downloads</name>
    <message numerus="yes">
        <source>%n file(s): %1 …</source>
        <extracomment>A progress line: %n files being saved at once; %1 is the first one&apos;s name.</extracomment>
        <translation>
            <numerusform>%n archivo: %1 …</numerusform>
            <numerusform>%n archivos: %1 …</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>media_rows</name>
    <message>
        <source>The service listed the video %1 without its video address, so it cannot be saved.</source>
        <extracomment>%1 is a post&apos;s code.</extracomment>
        <translation>El servicio incluyó en el listado el video %1 sin su dirección de video, por lo que no se puede guardar.</translation>
    </message>
</context>
<context>
    <name>outcome</name>
    <message>
        <source>All images scraped and saved to images folder</source>
        <translation>Todas las imágenes recopiladas y guardadas en la carpeta images</translation>
    </message>
    <message>
        <source>Stopped before any post was saved.</source>
        <translation>Ejecución detenida antes de guardar ninguna publicación.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n post(s) (%2) saved to %1, with their spreadsheet.</source>
        <extracomment>%2 is the number of files, such as &quot;3 files&quot;; %1 is a folder.</extracomment>
        <translation>
            <numerusform>Ejecución detenida: %n publicación (%2) guardada en %1, con su hoja de cálculo.</numerusform>
            <numerusform>Ejecución detenida: %n publicaciones (%2) guardadas en %1, con su hoja de cálculo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer ran out of memory during the run. Close other programs and try again.</source>
        <translation>El equipo se quedó sin memoria durante la ejecución. Cierre otros programas y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The run failed unexpectedly: %1</source>
        <extracomment>%1 is the program&apos;s own description of the failure, in English.</extracomment>
        <translation>La ejecución falló de forma inesperada: %1</translation>
    </message>
</context>
<context>
    <name>output_folders</name>
    <message>
        <source>the system did not say why.</source>
        <extracomment>Put after &quot;Could not … :&quot; in place of the system&apos;s reason for a failure.</extracomment>
        <translation>el sistema no indicó el motivo.</translation>
    </message>
    <message>
        <source>permission denied. Start Tagharvest from a folder that you can write to, such as your Documents folder.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure.</extracomment>
        <translation>permiso denegado. Inicie Tagharvest desde una carpeta en la que pueda escribir, como su carpeta Documentos.</translation>
    </message>
    <message>
        <source>the path is too long for the system. Use a shorter hashtag, or start Tagharvest from a folder nearer the top of the drive.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure.</extracomment>
        <translation>la ruta es demasiado larga para el sistema. Use un hashtag más corto o inicie Tagharvest desde una carpeta más cercana a la raíz de la unidad.</translation>
    </message>
    <message>
        <source>the disk is full. Check the free disk space, then start again.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure.</extracomment>
        <translation>el disco está lleno. Compruebe el espacio libre en el disco y vuelva a empezar.</translation>
    </message>
    <message>
        <source>%1 is open in another program; close it and start again.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure; %1 is a file&apos;s name.</extracomment>
        <translation>%1 está abierto en otro programa; ciérrelo y vuelva a empezar.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>Could not lock %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo bloquear %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>Could not use %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo usar %1: %2</translation>
    </message>
    <message>
        <source>Could not replace %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo reemplazar %1: %2</translation>
    </message>
    <message>
        <source>Could not read the folder %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo leer la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Could not save files in the folder %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudieron guardar archivos en la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Could not create a folder in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo crear una carpeta en %1: %2</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo escribir la hoja de cálculo en %1: %2</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo escribir la hoja de cálculo %1: %2</translation>
    </message>
    <message>
        <source>Could not replace the spreadsheet %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo reemplazar la hoja de cálculo %1: %2</translation>
    </message>
    <message>
        <source>Could not write the CSV file in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo escribir el archivo CSV en %1: %2</translation>
    </message>
    <message>
        <source>Could not write the CSV file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo escribir el archivo CSV %1: %2</translation>
    </message>
    <message>
        <source>Could not replace the CSV file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo reemplazar el archivo CSV %1: %2</translation>
    </message>
    <message>
        <source>Could not write the JSON file in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo escribir el archivo JSON en %1: %2</translation>
    </message>
    <message>
        <source>Could not write the JSON file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo escribir el archivo JSON %1: %2</translation>
    </message>
    <message>
        <source>Could not replace the JSON file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo reemplazar el archivo JSON %1: %2</translation>
    </message>
    <message>
        <source>Could not write the checksum manifest in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo escribir el manifiesto de sumas de comprobación en %1: %2</translation>
    </message>
    <message>
        <source>Could not write the checksum manifest %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo escribir el manifiesto de sumas de comprobación %1: %2</translation>
    </message>
    <message>
        <source>Could not replace the checksum manifest %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo reemplazar el manifiesto de sumas de comprobación %1: %2</translation>
    </message>
    <message>
        <source>Could not write the report page in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo escribir la página de informe en %1: %2</translation>
    </message>
    <message>
        <source>Could not write the report page %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo escribir la página de informe %1: %2</translation>
    </message>
    <message>
        <source>Could not replace the report page %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>No se pudo reemplazar la página de informe %1: %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: a file has that name. Move or rename that file, then start again.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>No se pudo crear la carpeta %1: ya existe un archivo con ese nombre. Mueva ese archivo o cámbiele el nombre y vuelva a empezar.</translation>
    </message>
    <message>
        <source>Could not find your Documents folder: the system did not say where it is. Start Tagharvest from a folder that you can write to.</source>
        <translation>No se encontró su carpeta Documentos: el sistema no indicó dónde está. Inicie Tagharvest desde una carpeta en la que pueda escribir.</translation>
    </message>
    <message>
        <source>Could not replace %1: a folder has that name. Move or rename that folder, then start again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>No se pudo reemplazar %1: ya existe una carpeta con ese nombre. Mueva esa carpeta o cámbiele el nombre y vuelva a empezar.</translation>
    </message>
    <message>
        <source>Could not use the collection record %1: a folder has that name. Move or rename that folder, then start again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>No se pudo usar el registro de la colección %1: ya existe una carpeta con ese nombre. Mueva esa carpeta o cámbiele el nombre y vuelva a empezar.</translation>
    </message>
</context>
<context>
    <name>post_filters</name>
    <message>
        <source>The from date &quot;%1&quot; is not a day written as YYYY-MM-DD, such as 2026-01-31.</source>
        <translation>La fecha inicial &quot;%1&quot; no es un día escrito como AAAA-MM-DD, por ejemplo 2026-01-31.</translation>
    </message>
    <message>
        <source>The until date &quot;%1&quot; is not a day written as YYYY-MM-DD, such as 2026-01-31.</source>
        <translation>La fecha final &quot;%1&quot; no es un día escrito como AAAA-MM-DD, por ejemplo 2026-01-31.</translation>
    </message>
    <message>
        <source>The from date &quot;%1&quot; is outside the days that posts have: give a day from %2 to %3.</source>
        <translation>La fecha inicial &quot;%1&quot; está fuera de los días que pueden tener las publicaciones: indique un día del %2 al %3.</translation>
    </message>
    <message>
        <source>The until date &quot;%1&quot; is outside the days that posts have: give a day from %2 to %3.</source>
        <translation>La fecha final &quot;%1&quot; está fuera de los días que pueden tener las publicaciones: indique un día del %2 al %3.</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <extracomment>An option of a run, shown in a list of the options set. %1 and %2 are days, such as 2026-01-31.</extracomment>
        <translation>del %1 al %2</translation>
    </message>
    <message>
        <source>from %1</source>
        <extracomment>An option of a run, shown in a list of the options set. %1 is a day, such as 2026-01-31.</extracomment>
        <translation>desde el %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <extracomment>An option of a run, shown in a list of the options set. %1 is a day, such as 2026-01-31.</extracomment>
        <translation>hasta el %1</translation>
    </message>
    <message>
        <source>The date range begins after it ends: from %1 to %2. Swap the two dates.</source>
        <extracomment>%1 and %2 are days, such as 2026-01-31.</extracomment>
        <translation>El intervalo de fechas empieza después de terminar: del %1 al %2. Intercambie las dos fechas.</translation>
    </message>
</context>
<context>
    <name>record_file</name>
    <message>
        <source>Move it out of the folder or rename it; the next run starts a new record and keeps the files there.</source>
        <translation>Sáquelo de la carpeta o cámbiele el nombre; la siguiente ejecución iniciará un registro nuevo y conservará los archivos que haya en ella.</translation>
    </message>
    <message>
        <source>The file %1 is not a Tagharvest collection record, so nothing was checked. Move it out of the folder, then try again.</source>
        <translation>El archivo %1 no es un registro de colección de Tagharvest, por lo que no se comprobó nada. Sáquelo de la carpeta y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The file %1 is not a Tagharvest collection record, so nothing was collected. Move it out of the folder, then try again.</source>
        <translation>El archivo %1 no es un registro de colección de Tagharvest, por lo que no se recopiló nada. Sáquelo de la carpeta y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The collection record %1 was written by a newer version of Tagharvest, so nothing was checked. Check this hashtag with that version.</source>
        <translation>El registro de la colección %1 lo escribió una versión más reciente de Tagharvest, por lo que no se comprobó nada. Compruebe este hashtag con esa versión.</translation>
    </message>
    <message>
        <source>The collection record %1 was written by a newer version of Tagharvest, so nothing was collected. Collect this hashtag with that version.</source>
        <translation>El registro de la colección %1 lo escribió una versión más reciente de Tagharvest, por lo que no se recopiló nada. Recopile este hashtag con esa versión.</translation>
    </message>
    <message>
        <source>The collection record %1 holds tables, views or triggers that Tagharvest did not put there, so nothing was checked: it may have been changed by another program. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>El registro de la colección %1 contiene tablas, vistas o desencadenadores que Tagharvest no creó, por lo que no se comprobó nada: puede que otro programa lo haya modificado. %2</translation>
    </message>
    <message>
        <source>The collection record %1 holds tables, views or triggers that Tagharvest did not put there, so nothing was collected: it may have been changed by another program. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>El registro de la colección %1 contiene tablas, vistas o desencadenadores que Tagharvest no creó, por lo que no se recopiló nada: puede que otro programa lo haya modificado. %2</translation>
    </message>
    <message>
        <source>The collection record %1 belongs to #%2, not to #%3: it was copied from that hashtag&apos;s folder, so nothing was checked. %4</source>
        <extracomment>%1 is a file; %2 and %3 are hashtags; %4 says what to do with the file.</extracomment>
        <translation>El registro de la colección %1 pertenece a #%2, no a #%3: se copió de la carpeta de ese hashtag, por lo que no se comprobó nada. %4</translation>
    </message>
    <message>
        <source>The collection record %1 belongs to #%2, not to #%3: it was copied from that hashtag&apos;s folder, so nothing was collected. %4</source>
        <extracomment>%1 is a file; %2 and %3 are hashtags; %4 says what to do with the file.</extracomment>
        <translation>El registro de la colección %1 pertenece a #%2, no a #%3: se copió de la carpeta de ese hashtag, por lo que no se recopiló nada. %4</translation>
    </message>
    <message>
        <source>The collection record %1 is a link to another file, so nothing was checked: Tagharvest follows no link in a hashtag folder. Remove the link from the folder, then try again.</source>
        <translation>El registro de la colección %1 es un enlace a otro archivo, por lo que no se comprobó nada: Tagharvest no sigue ningún enlace en la carpeta de un hashtag. Quite el enlace de la carpeta y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The collection record %1 is a link to another file, so nothing was collected: Tagharvest follows no link in a hashtag folder. Remove the link from the folder, then try again.</source>
        <translation>El registro de la colección %1 es un enlace a otro archivo, por lo que no se recopiló nada: Tagharvest no sigue ningún enlace en la carpeta de un hashtag. Quite el enlace de la carpeta y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The collection record %1 cannot be written, so nothing was checked. Make the file writable (on Windows: its Properties, clear Read-only), then try again.</source>
        <translation>No se puede escribir en el registro de la colección %1, por lo que no se comprobó nada. Permita la escritura en el archivo (en Windows: en sus Propiedades, desactive &quot;Solo lectura&quot;) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The collection record %1 cannot be written, so nothing was collected. Make the file writable (on Windows: its Properties, clear Read-only), then try again.</source>
        <translation>No se puede escribir en el registro de la colección %1, por lo que no se recopiló nada. Permita la escritura en el archivo (en Windows: en sus Propiedades, desactive &quot;Solo lectura&quot;) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The collection record %1 is damaged, so nothing was checked. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>El registro de la colección %1 está dañado, por lo que no se comprobó nada. %2</translation>
    </message>
    <message>
        <source>The collection record %1 is damaged, so nothing was collected. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>El registro de la colección %1 está dañado, por lo que no se recopiló nada. %2</translation>
    </message>
    <message>
        <source>Could not write the collection record %1: the disk is full. Free some space, then try again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>No se pudo escribir el registro de la colección %1: el disco está lleno. Libere espacio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The collection record %1 holds a change that a stopped run left unfinished, so nothing was checked. Start a run of this hashtag where its folder can be written (it finishes the change), then try again.</source>
        <translation>El registro de la colección %1 contiene un cambio que una ejecución detenida dejó sin terminar, por lo que no se comprobó nada. Inicie una ejecución de este hashtag desde un lugar donde se pueda escribir en su carpeta (esa ejecución completa el cambio) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The collection record %1 holds a change that a stopped run left unfinished, so nothing was collected. Start a run of this hashtag where its folder can be written (it finishes the change), then try again.</source>
        <translation>El registro de la colección %1 contiene un cambio que una ejecución detenida dejó sin terminar, por lo que no se recopiló nada. Inicie una ejecución de este hashtag desde un lugar donde se pueda escribir en su carpeta (esa ejecución completa el cambio) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The collection record %1 is held by another program, which is writing to it, so nothing was checked. Close that program (a database viewer, a backup or sync tool), then try again.</source>
        <translation>El registro de la colección %1 está en uso por otro programa, que está escribiendo en él, por lo que no se comprobó nada. Cierre ese programa (un visor de bases de datos, una herramienta de copia de seguridad o de sincronización) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The collection record %1 is held by another program, which is writing to it, so nothing was collected. Close that program (a database viewer, a backup or sync tool), then try again.</source>
        <translation>El registro de la colección %1 está en uso por otro programa, que está escribiendo en él, por lo que no se recopiló nada. Cierre ese programa (un visor de bases de datos, una herramienta de copia de seguridad o de sincronización) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Could not use the collection record %1: %2. Check that the folder can be written to, then try again.</source>
        <extracomment>%1 is a file; %2 the database&apos;s own words for the failure, in English.</extracomment>
        <translation>No se pudo usar el registro de la colección %1: %2. Compruebe que se puede escribir en la carpeta y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>refusals</name>
    <message>
        <source>You can still collect it from what your own browser received: open the hashtag&apos;s page in your browser, save it as a browser capture (a HAR file) and import that (&quot;Import browser capture…&quot; in the window, --from-capture on the command line; the README says how).</source>
        <translation>Aún puede recopilarlo a partir de lo que recibió su propio navegador: abra la página del hashtag en su navegador, guárdela como captura del navegador (un archivo HAR) e impórtela (&quot;Importar captura del navegador…&quot; en la ventana, --from-capture en la línea de comandos; el README explica cómo).</translation>
    </message>
    <message>
        <source>The service has flagged this network and refuses its requests for now. Try again much later, for instance tomorrow.</source>
        <translation>El servicio ha marcado esta red y, por ahora, rechaza sus solicitudes. Vuelva a intentarlo mucho más tarde, por ejemplo mañana.</translation>
    </message>
    <message>
        <source>The service shows #%1 only to signed-in users right now. Tagharvest works without an account, so it cannot list this hashtag itself. %2</source>
        <extracomment>%1 is the hashtag; %2 says how to collect it from the browser instead.</extracomment>
        <translation>En este momento, el servicio solo muestra #%1 a los usuarios que han iniciado sesión. Tagharvest funciona sin cuenta, así que no puede obtener por sí mismo el listado de este hashtag. %2</translation>
    </message>
    <message>
        <source>The service did not find the hashtag &quot;%1&quot;, or it has retired the interface that Tagharvest uses; the two cannot be told apart. %2</source>
        <extracomment>%1 is the hashtag; %2 says how to collect it from the browser instead.</extracomment>
        <translation>El servicio no encontró el hashtag &quot;%1&quot; o ha retirado la interfaz que usa Tagharvest; no es posible distinguir entre ambos casos. %2</translation>
    </message>
    <message>
        <source>Cannot reach the service: it keeps failing. Check the connection and try again later.</source>
        <translation>No se puede conectar con el servicio: sigue fallando. Compruebe la conexión y vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The service answered in a form Tagharvest does not understand.</source>
        <translation>El servicio respondió en un formato que Tagharvest no entiende.</translation>
    </message>
    <message>
        <source>Type a hashtag to search for; it is empty.</source>
        <translation>Escriba un hashtag que buscar; el campo está vacío.</translation>
    </message>
    <message>
        <source>The service does not know the hashtag &quot;%1&quot;.</source>
        <extracomment>%1 is the hashtag.</extracomment>
        <translation>El servicio no conoce el hashtag &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The service asks us to slow down. Try again later, in a few hours.</source>
        <translation>El servicio pide que se reduzca el ritmo. Vuelva a intentarlo más tarde, dentro de unas horas.</translation>
    </message>
    <message numerus="yes">
        <source>The service asks us to slow down. Try again in about %n minute(s).</source>
        <translation>
            <numerusform>El servicio pide que se reduzca el ritmo. Vuelva a intentarlo dentro de %n minuto, aproximadamente.</numerusform>
            <numerusform>El servicio pide que se reduzca el ritmo. Vuelva a intentarlo dentro de unos %n minutos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot reach the service. Check the connection and try again.</source>
        <translation>No se puede conectar con el servicio. Compruebe la conexión y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The secure connection to the service failed (%1); a proxy or firewall that inspects secure connections can cause this. Ask your IT department whether Tagharvest may reach the service.</source>
        <extracomment>%1 is the network library&apos;s own description of the failure, in English.</extracomment>
        <translation>Falló la conexión segura con el servicio (%1); la causa puede ser un proxy o un firewall que inspecciona las conexiones seguras. Pregunte a su departamento de TI si Tagharvest puede conectarse con el servicio.</translation>
    </message>
    <message>
        <source>The proxy server of this network refused to let Tagharvest through: it asks for a sign-in that your Windows account did not satisfy. Ask your IT department to let Tagharvest use the proxy.</source>
        <translation>El servidor proxy de esta red no dejó pasar a Tagharvest: exige un inicio de sesión que su cuenta de Windows no cumplió. Pida a su departamento de TI que permita a Tagharvest usar el proxy.</translation>
    </message>
    <message>
        <source>Cannot reach the service; trying again</source>
        <translation>No se puede conectar con el servicio; reintentando</translation>
    </message>
    <message>
        <source>The connection failed; trying again</source>
        <translation>La conexión falló; reintentando</translation>
    </message>
    <message>
        <source>The service asks us to slow down</source>
        <translation>El servicio pide que se reduzca el ritmo</translation>
    </message>
    <message>
        <source>The service is having trouble; trying again</source>
        <translation>El servicio tiene problemas; reintentando</translation>
    </message>
    <message>
        <source>The service gave a media address that Tagharvest does not fetch, for %1.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>El servicio dio para %1 una dirección de contenido multimedia que Tagharvest no descarga.</translation>
    </message>
    <message>
        <source>The service offered %1 larger than any of its pictures or videos, so it was not saved.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>El servicio ofreció %1 con un tamaño mayor que el de cualquiera de sus imágenes o videos, por lo que no se guardó.</translation>
    </message>
    <message>
        <source>Could not download %1: the connection failed.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>No se pudo descargar %1: la conexión falló.</translation>
    </message>
    <message>
        <source>A download failed; trying again</source>
        <translation>Falló una descarga; reintentando</translation>
    </message>
    <message>
        <source>Could not download %1: too many redirects.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>No se pudo descargar %1: demasiadas redirecciones.</translation>
    </message>
    <message>
        <source>Could not download %1: the service answered HTTP %2.</source>
        <extracomment>%1 is the name of a file; %2 an HTTP status code, such as 404.</extracomment>
        <translation>No se pudo descargar %1: el servicio respondió HTTP %2.</translation>
    </message>
</context>
<context>
    <name>report_chart</name>
    <message numerus="yes">
        <source>%1: %Ln post(s)</source>
        <translation>
            <numerusform>%1: %Ln publicación</numerusform>
            <numerusform>%1: %Ln publicaciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln post has no time.</source>
        <extracomment>Said of exactly one post.</extracomment>
        <translation>
            <numerusform>%Ln publicación no tiene fecha.</numerusform>
            <numerusform>%Ln publicaciones no tienen fecha.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln posts have no time.</source>
        <translation>
            <numerusform>%Ln publicación no tiene fecha.</numerusform>
            <numerusform>%Ln publicaciones no tienen fecha.</numerusform>
        </translation>
    </message>
    <message>
        <source>No post has a time.</source>
        <translation>Ninguna publicación tiene fecha.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln day has posts; the most on one day is %1.</source>
        <extracomment>Said of exactly one day.</extracomment>
        <translation>
            <numerusform>%Ln día tiene publicaciones; el máximo en un día es %1.</numerusform>
            <numerusform>%Ln días tienen publicaciones; el máximo en un día es %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days have posts; the most on one day is %1.</source>
        <translation>
            <numerusform>%Ln día tiene publicaciones; el máximo en un día es %1.</numerusform>
            <numerusform>%Ln días tienen publicaciones; el máximo en un día es %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Posts per day, %1 to %2</source>
        <translation>Publicaciones por día, del %1 al %2</translation>
    </message>
    <message>
        <source>The table beside the chart gives each day&apos;s number.</source>
        <translation>La tabla junto al gráfico indica la cifra de cada día.</translation>
    </message>
    <message numerus="yes">
        <source>%1 to %2, at most %Ln post(s) a day (UTC)</source>
        <translation>
            <numerusform>Del %1 al %2, como máximo %Ln publicación al día (UTC)</numerusform>
            <numerusform>Del %1 al %2, como máximo %Ln publicaciones al día (UTC)</numerusform>
        </translation>
    </message>
    <message>
        <source>Posts per day (UTC)</source>
        <translation>Publicaciones por día (UTC)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Posts</source>
        <translation>Publicaciones</translation>
    </message>
</context>
<context>
    <name>report_page</name>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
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
        <translation>Ninguno.</translation>
    </message>
    <message>
        <source>Posts</source>
        <translation>Publicaciones</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Posted</source>
        <translation>Fechas de publicación</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>from the first post&apos;s time to the last&apos;s</comment>
        <translation>del %1 al %2</translation>
    </message>
    <message>
        <source>no times known</source>
        <translation>fechas desconocidas</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Ejecuciones</translation>
    </message>
    <message>
        <source>(not in the folder)</source>
        <translation>(no está en la carpeta)</translation>
    </message>
    <message>
        <source>%1 — %2, %3</source>
        <comment>a file that is the same as others, its post&apos;s owner and shortcode</comment>
        <translation>%1 — %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln file(s) more</source>
        <translation>
            <numerusform>y %Ln archivo más</numerusform>
            <numerusform>y %Ln archivos más</numerusform>
        </translation>
    </message>
    <message>
        <source>No file is the same as another.</source>
        <translation>Ningún archivo es idéntico a otro.</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln group(s) of files more</source>
        <translation>
            <numerusform>y %Ln grupo de archivos más</numerusform>
            <numerusform>y %Ln grupos de archivos más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>a post&apos;s shortcode, its owner, and its files no longer in the folder</comment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>Every file is in the folder.</source>
        <translation>Todos los archivos están en la carpeta.</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln post(s) more</source>
        <translation>
            <numerusform>y %Ln publicación más</numerusform>
            <numerusform>y %Ln publicaciones más</numerusform>
        </translation>
    </message>
    <message>
        <source>No run is recorded.</source>
        <translation>No hay ninguna ejecución registrada.</translation>
    </message>
    <message numerus="yes">
        <source>The latest %1 runs of %2; the %Ln earlier run is in the folder&apos;s record.</source>
        <extracomment>Said of exactly one earlier run.</extracomment>
        <translation>
            <numerusform>Las %1 ejecuciones más recientes de %2; %Ln ejecución anterior figura en el registro de la carpeta.</numerusform>
            <numerusform>Las %1 ejecuciones más recientes de %2; las %Ln ejecuciones anteriores figuran en el registro de la carpeta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The latest %1 runs of %2; the %Ln earlier runs are in the folder&apos;s record.</source>
        <translation>
            <numerusform>Las %1 ejecuciones más recientes de %2; %Ln ejecución anterior figura en el registro de la carpeta.</numerusform>
            <numerusform>Las %1 ejecuciones más recientes de %2; las %Ln ejecuciones anteriores figuran en el registro de la carpeta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Began (UTC)</source>
        <translation>Inicio (UTC)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>New posts</source>
        <translation>Publicaciones nuevas</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Omitidas</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Cómo terminó</translation>
    </message>
    <message>
        <source>Posts from</source>
        <translation>Origen de las publicaciones</translation>
    </message>
    <message>
        <source>none</source>
        <comment>a run&apos;s options when it had none</comment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>the service&apos;s listing</source>
        <comment>where a run&apos;s posts came from</comment>
        <translation>el listado del servicio</translation>
    </message>
    <message>
        <source>The contact sheet shows the first %1 posts of %2, as many as a page a browser can open holds; the spreadsheet lists them all.</source>
        <translation>La galería de miniaturas muestra las primeras %1 publicaciones de %2, tantas como caben en una página que un navegador puede abrir; la hoja de cálculo las incluye todas.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln caption is cut here to their first %1 bytes, so that the page stays small enough to open quickly; the caption filter searches those, and the spreadsheet has every caption whole.</source>
        <extracomment>Said of exactly one caption.</extracomment>
        <translation>
            <numerusform>%Ln descripción se recorta aquí a sus primeros %1 bytes para que la página siga siendo lo bastante pequeña como para abrirse rápido; el filtro de descripción busca en esa parte, y la hoja de cálculo contiene todas las descripciones completas.</numerusform>
            <numerusform>%Ln descripciones se recortan aquí a sus primeros %1 bytes para que la página siga siendo lo bastante pequeña como para abrirse rápido; el filtro de descripción busca en esa parte, y la hoja de cálculo contiene todas las descripciones completas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln captions are cut here to their first %1 bytes, so that the page stays small enough to open quickly; the caption filter searches those, and the spreadsheet has every caption whole.</source>
        <translation>
            <numerusform>%Ln descripción se recorta aquí a sus primeros %1 bytes para que la página siga siendo lo bastante pequeña como para abrirse rápido; el filtro de descripción busca en esa parte, y la hoja de cálculo contiene todas las descripciones completas.</numerusform>
            <numerusform>%Ln descripciones se recortan aquí a sus primeros %1 bytes para que la página siga siendo lo bastante pequeña como para abrirse rápido; el filtro de descripción busca en esa parte, y la hoja de cálculo contiene todas las descripciones completas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Contact sheet</source>
        <translation>Galería de miniaturas</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>of file: pictures or videos</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>any</source>
        <comment>kind of file</comment>
        <translation>cualquiera</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>imágenes</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>videos</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Hashtag</translation>
    </message>
    <message>
        <source>From</source>
        <comment>the first day a filter lets through</comment>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <comment>the last day a filter lets through</comment>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>the filters</comment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Arrow keys left and right, or Page Up and Page Down, turn the pages.</source>
        <translation>Las teclas de flecha izquierda y derecha, o Page Up y Page Down, pasan las páginas.</translation>
    </message>
    <message>
        <source>Not in the folder</source>
        <comment>a tile whose file is no longer in the folder</comment>
        <translation>No está en la carpeta</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Reproducir video</translation>
    </message>
    <message>
        <source>Play %1</source>
        <comment>the play button&apos;s label for a screen reader; %1 the video&apos;s file name</comment>
        <translation>Reproducir %1</translation>
    </message>
    <message>
        <source>(no owner)</source>
        <translation>(sin autor)</translation>
    </message>
    <message>
        <source>from a browser capture</source>
        <comment>where a post came from</comment>
        <translation>de una captura del navegador</translation>
    </message>
    <message>
        <source>listed by the service</source>
        <comment>where a post came from</comment>
        <translation>del listado del servicio</translation>
    </message>
    <message>
        <source>file</source>
        <comment>a tile&apos;s link to its file</comment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>post</source>
        <comment>a tile&apos;s link to its post on the service</comment>
        <translation>publicación</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>your time: %1</source>
        <comment>a time in the reader&apos;s own time zone, beside the UTC one</comment>
        <translation>hora local: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) shown of %1</source>
        <translation>
            <numerusform>%Ln archivo mostrado de %1</numerusform>
            <numerusform>%Ln archivos mostrados de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1 — Tagharvest report</source>
        <comment>the page&apos;s title; %1 the hashtag</comment>
        <translation>#%1 — Informe de Tagharvest</translation>
    </message>
    <message>
        <source>Written %1 from the folder&apos;s record.</source>
        <comment>%1 the time it was written</comment>
        <translation>Generado el %1 a partir del registro de la carpeta.</translation>
    </message>
    <message>
        <source>Posts per day</source>
        <translation>Publicaciones por día</translation>
    </message>
    <message>
        <source>Hashtags that come with #%1</source>
        <translation>Hashtags que acompañan a #%1</translation>
    </message>
    <message>
        <source>Owners who post most</source>
        <translation>Autores que más publican</translation>
    </message>
    <message>
        <source>Files that are the same file</source>
        <translation>Archivos idénticos</translation>
    </message>
    <message>
        <source>Posts whose files are no longer in the folder</source>
        <translation>Publicaciones cuyos archivos ya no están en la carpeta</translation>
    </message>
</context>
<context>
    <name>run_context</name>
    <message>
        <source>found #%1</source>
        <extracomment>A progress line: the service knows the hashtag %1.</extracomment>
        <translation>#%1 encontrado</translation>
    </message>
    <message>
        <source>post %1: %2</source>
        <extracomment>A progress line: %1 is the post&apos;s number in the run, %2 its code.</extracomment>
        <translation>publicación %1: %2</translation>
    </message>
    <message>
        <source>post %1 of %2: %3</source>
        <extracomment>A progress line: post %1 of at most %2 is taken; %3 is its code.</extracomment>
        <translation>publicación %1 de %2: %3</translation>
    </message>
    <message>
        <source>%1: waiting %2 s</source>
        <extracomment>A progress line: %1 says why the run waits, %2 how many seconds.</extracomment>
        <translation>%1: esperando %2 s</translation>
    </message>
</context>
<context>
    <name>scheduler</name>
    <message>
        <source>The service address holds a user name or password; Tagharvest never signs in, so give the address without them.</source>
        <translation>La dirección del servicio contiene un nombre de usuario o una contraseña; Tagharvest nunca inicia sesión, así que indique la dirección sin ellos.</translation>
    </message>
    <message>
        <source>The service address &quot;%1&quot; is not an http or https address.</source>
        <extracomment>%1 is the address that was given.</extracomment>
        <translation>La dirección del servicio &quot;%1&quot; no es una dirección http ni https.</translation>
    </message>
    <message>
        <source>Pausing between requests, as a person would</source>
        <translation>Pausa entre solicitudes, como haría una persona</translation>
    </message>
</context>
<context>
    <name>scrape</name>
    <message>
        <source>The download limit cannot be negative; type 0 or more.</source>
        <translation>El límite de descargas no puede ser negativo; escriba 0 o más.</translation>
    </message>
    <message numerus="yes">
        <source>Going on where the last run stopped, passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>Se reanuda desde donde se detuvo la última ejecución y se omite %n publicación ya recopilada.</numerusform>
            <numerusform>Se reanuda desde donde se detuvo la última ejecución y se omiten %n publicaciones ya recopiladas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The service no longer takes the place where the last run stopped, so the listing starts from the top, passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>El servicio ya no acepta el punto donde se detuvo la última ejecución, así que el listado empieza desde el principio y se omite %n publicación ya recopilada.</numerusform>
            <numerusform>El servicio ya no acepta el punto donde se detuvo la última ejecución, así que el listado empieza desde el principio y se omiten %n publicaciones ya recopiladas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The last run stopped under other settings (service address, kind or days), so the listing starts from the top, passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>La última ejecución se detuvo con otra configuración (dirección del servicio, tipo o días), así que el listado empieza desde el principio y se omite %n publicación ya recopilada.</numerusform>
            <numerusform>La última ejecución se detuvo con otra configuración (dirección del servicio, tipo o días), así que el listado empieza desde el principio y se omiten %n publicaciones ya recopiladas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only new posts: passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>Solo publicaciones nuevas: se omite %n publicación ya recopilada.</numerusform>
            <numerusform>Solo publicaciones nuevas: se omiten %n publicaciones ya recopiladas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The capture %1 ends in the middle, as if its saving was cut short: the %n entries that were whole were read.</source>
        <extracomment>%1 is a file; %n the entries of the capture that were read whole.</extracomment>
        <translation>
            <numerusform>La captura %1 termina a medias, como si se hubiera interrumpido al guardarla: se leyó %n entrada completa.</numerusform>
            <numerusform>La captura %1 termina a medias, como si se hubiera interrumpido al guardarla: se leyeron las %n entradas completas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The capture holds %n post(s).</source>
        <translation>
            <numerusform>La captura contiene %n publicación.</numerusform>
            <numerusform>La captura contiene %n publicaciones.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The captures hold %n post(s) in all.</source>
        <translation>
            <numerusform>Las capturas contienen %n publicación en total.</numerusform>
            <numerusform>Las capturas contienen %n publicaciones en total.</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture %1 holds the service&apos;s sign-in or checkpoint page and no answer with posts: the browser was not showing the hashtag. Open the hashtag&apos;s page in your browser, scroll through it, then save the capture again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>La captura %1 contiene la página de inicio de sesión o de verificación del servicio y ninguna respuesta con publicaciones: el navegador no estaba mostrando el hashtag. Abra la página del hashtag en su navegador, desplácese por ella y vuelva a guardar la captura.</translation>
    </message>
    <message>
        <source>The browser did not keep the bodies of the service&apos;s answers in %1: Chrome and Edge keep about 200 MB of them and drop the oldest, and Firefox cuts each at 1 MB unless devtools.netmonitor.responseBodyLimit is raised. Save a shorter capture (in Firefox, raise the limit first) and import it.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>El navegador no conservó en %1 el contenido de las respuestas del servicio: Chrome y Edge conservan unos 200 MB y descartan las más antiguas, y Firefox corta cada una a 1 MB a menos que se aumente devtools.netmonitor.responseBodyLimit. Guarde una captura más corta (en Firefox, aumente antes el límite) e impórtela.</translation>
    </message>
    <message>
        <source>The capture %1 holds no answer of the service: it was saved from another tab, or the developer tools were opened after the page. Open the developer tools first, then the hashtag&apos;s page, scroll, and save the capture again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>La captura %1 no contiene ninguna respuesta del servicio: se guardó desde otra pestaña, o las herramientas para desarrolladores se abrieron después de la página. Abra primero las herramientas para desarrolladores y luego la página del hashtag, desplácese por ella y vuelva a guardar la captura.</translation>
    </message>
    <message numerus="yes">
        <source>The capture %1 holds %n answers of the service (%2) but no post in them: the service may have changed the form of its answers. The log names every answer seen; please report them.</source>
        <extracomment>%1 is a file; %2 the addresses of the first answers, as the service names them.</extracomment>
        <translation>
            <numerusform>La captura %1 contiene %n respuesta del servicio (%2), pero ninguna publicación en ella: puede que el servicio haya cambiado el formato de sus respuestas. El archivo de log indica cada respuesta vista; le rogamos que las notifique.</numerusform>
            <numerusform>La captura %1 contiene %n respuestas del servicio (%2), pero ninguna publicación en ellas: puede que el servicio haya cambiado el formato de sus respuestas. El archivo de log indica cada respuesta vista; le rogamos que las notifique.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n post in the capture does not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of one post; the sentence for more has its own text.</extracomment>
        <translation>
            <numerusform>%n publicación de la captura no lleva #%1 en la descripción; la opción &quot;cualquier descripción&quot; (--any-caption) también la incluye.</numerusform>
            <numerusform>%n publicaciones de la captura no llevan #%1 en la descripción; la opción &quot;cualquier descripción&quot; (--any-caption) también las incluye.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n posts in the capture do not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of more than one post.</extracomment>
        <translation>
            <numerusform>%n publicación de la captura no lleva #%1 en la descripción; la opción &quot;cualquier descripción&quot; (--any-caption) también la incluye.</numerusform>
            <numerusform>%n publicaciones de la captura no llevan #%1 en la descripción; la opción &quot;cualquier descripción&quot; (--any-caption) también las incluye.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n post in the captures does not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of one post; the sentence for more has its own text.</extracomment>
        <translation>
            <numerusform>%n publicación de las capturas no lleva #%1 en la descripción; la opción &quot;cualquier descripción&quot; (--any-caption) también la incluye.</numerusform>
            <numerusform>%n publicaciones de las capturas no llevan #%1 en la descripción; la opción &quot;cualquier descripción&quot; (--any-caption) también las incluye.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n posts in the captures do not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of more than one post.</extracomment>
        <translation>
            <numerusform>%n publicación de las capturas no lleva #%1 en la descripción; la opción &quot;cualquier descripción&quot; (--any-caption) también la incluye.</numerusform>
            <numerusform>%n publicaciones de las capturas no llevan #%1 en la descripción; la opción &quot;cualquier descripción&quot; (--any-caption) también las incluye.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not saved: %n file(s) whose addresses had expired, and their posts. Save a fresh capture in your browser and import it right after.</source>
        <translation>
            <numerusform>Sin guardar: %n archivo cuya dirección había caducado, y su publicación. Guarde una captura nueva en su navegador e impórtela enseguida.</numerusform>
            <numerusform>Sin guardar: %n archivos cuyas direcciones habían caducado, y sus publicaciones. Guarde una captura nueva en su navegador e impórtela enseguida.</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture %1 holds your browser&apos;s cookies, which can sign in as you: Tagharvest read none of them. Delete the file now that it is imported.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>La captura %1 contiene las cookies de su navegador, que permiten iniciar sesión en su nombre: Tagharvest no leyó ninguna. Elimine el archivo ahora que ya se ha importado.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking: the last %n post(s) of the listing were all outside the dates from %1 to %2.</source>
        <extracomment>%1 and %2 are days, such as 2026-01-31.</extracomment>
        <translation>
            <numerusform>Búsqueda detenida: la última publicación del listado (%n) estaba fuera de las fechas elegidas (del %1 al %2).</numerusform>
            <numerusform>Búsqueda detenida: las últimas %n publicaciones del listado estaban todas fuera de las fechas elegidas (del %1 al %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking: the last %n post(s) of the listing were all outside the dates from %1.</source>
        <extracomment>%1 is a day, such as 2026-01-31.</extracomment>
        <translation>
            <numerusform>Búsqueda detenida: la última publicación del listado (%n) estaba fuera de las fechas elegidas (desde el %1).</numerusform>
            <numerusform>Búsqueda detenida: las últimas %n publicaciones del listado estaban todas fuera de las fechas elegidas (desde el %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking: the last %n post(s) of the listing were all outside the dates until %1.</source>
        <extracomment>%1 is a day, such as 2026-01-31.</extracomment>
        <translation>
            <numerusform>Búsqueda detenida: la última publicación del listado (%n) estaba fuera de las fechas elegidas (hasta el %1).</numerusform>
            <numerusform>Búsqueda detenida: las últimas %n publicaciones del listado estaban todas fuera de las fechas elegidas (hasta el %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every media address of the posts to take had expired (%n file(s)): the service signs its addresses for some days, videos for less. Save a fresh capture in your browser and import it right after.</source>
        <translation>
            <numerusform>Todas las direcciones multimedia de las publicaciones que se iban a recopilar habían caducado (%n archivo): las direcciones que firma el servicio valen unos días, y las de los videos, menos. Guarde una captura nueva en su navegador e impórtela enseguida.</numerusform>
            <numerusform>Todas las direcciones multimedia de las publicaciones que se iban a recopilar habían caducado (%n archivos): las direcciones que firma el servicio valen unos días, y las de los videos, menos. Guarde una captura nueva en su navegador e impórtela enseguida.</numerusform>
        </translation>
    </message>
    <message>
        <source>only new posts</source>
        <translation>solo publicaciones nuevas</translation>
    </message>
    <message>
        <source>only pictures</source>
        <translation>solo imágenes</translation>
    </message>
    <message>
        <source>only videos</source>
        <translation>solo videos</translation>
    </message>
    <message>
        <source>also CSV and JSON</source>
        <translation>también CSV y JSON</translation>
    </message>
    <message>
        <source>also CSV</source>
        <translation>también CSV</translation>
    </message>
    <message>
        <source>also JSON</source>
        <translation>también JSON</translation>
    </message>
    <message>
        <source>no report page</source>
        <translation>sin página de informe</translation>
    </message>
    <message>
        <source>any caption</source>
        <translation>cualquier descripción</translation>
    </message>
</context>
<context>
    <name>service_answers</name>
    <message>
        <source>The service answered in a form Tagharvest does not understand (%1).</source>
        <extracomment>%1 is what was wrong in the answer, in English: a detail for whoever reads the answer&apos;s fields.</extracomment>
        <translation>El servicio respondió en un formato que Tagharvest no entiende (%1).</translation>
    </message>
    <message>
        <source>The service sent the multi-media post %1 without its &quot;%2&quot; field.</source>
        <extracomment>%1 is a post&apos;s code; %2 the name of a field of the service&apos;s answer.</extracomment>
        <translation>El servicio envió la publicación de varios elementos %1 sin su campo &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The service sent the multi-media post %1 with a malformed list of items.</source>
        <extracomment>%1 is a post&apos;s code.</extracomment>
        <translation>El servicio envió la publicación de varios elementos %1 con una lista de elementos mal formada.</translation>
    </message>
    <message numerus="yes">
        <source>The service sent the multi-media post %1 with %n item(s), more than any post of the service holds (%2).</source>
        <extracomment>%1 is a post&apos;s code; %2 the most items a post of the service holds.</extracomment>
        <translation>
            <numerusform>El servicio envió la publicación de varios elementos %1 con %n elemento, más de los que puede contener cualquier publicación del servicio (%2).</numerusform>
            <numerusform>El servicio envió la publicación de varios elementos %1 con %n elementos, más de los que puede contener cualquier publicación del servicio (%2).</numerusform>
        </translation>
    </message>
    <message>
        <source>The service sent the multi-media post %1 with a malformed address.</source>
        <extracomment>%1 is a post&apos;s code.</extracomment>
        <translation>El servicio envió la publicación de varios elementos %1 con una dirección mal formada.</translation>
    </message>
</context>
<context>
    <name>sheet_and_report</name>
    <message>
        <source>This run&apos;s files are saved in %1, but the spreadsheet there was not replaced, so they are not listed in it. A later run for the same hashtag lists them.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Los archivos de esta ejecución se guardaron en %1, pero la hoja de cálculo de esa carpeta no se reemplazó, por lo que no figuran en ella. Una próxima ejecución del mismo hashtag los incluirá.</translation>
    </message>
</context>
<context>
    <name>spreadsheet</name>
    <message>
        <source>Could not write the spreadsheet %1: %2</source>
        <extracomment>%1 is a file; %2 the spreadsheet library&apos;s own words for the failure, in English.</extracomment>
        <translation>No se pudo escribir la hoja de cálculo %1: %2</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: the folder %2 does not exist.</source>
        <extracomment>%1 is a file; %2 the folder it goes in.</extracomment>
        <translation>No se pudo escribir la hoja de cálculo %1: la carpeta %2 no existe.</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: the file could not be created.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>No se pudo escribir la hoja de cálculo %1: no se pudo crear el archivo.</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: the worksheet could not be created.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>No se pudo escribir la hoja de cálculo %1: no se pudo crear la hoja dentro del archivo.</translation>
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
        <translation>Límite de descargas</translation>
    </message>
    <message>
        <source>Number of images to download</source>
        <translation>Número de imágenes que descargar</translation>
    </message>
    <message>
        <source>Hashtag Term To Search</source>
        <translation>Hashtag que buscar</translation>
    </message>
    <message>
        <source>Do not include the #</source>
        <translation>Sin incluir el #</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>Collects the posts of the hashtag, up to the download limit</source>
        <translation>Recopila las publicaciones del hashtag, hasta el límite de descargas</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Formación</translation>
    </message>
    <message>
        <source>Opens the training page in your web browser</source>
        <translation>Abre la página de formación en su navegador web</translation>
    </message>
    <message>
        <source>Options…</source>
        <translation>Opciones…</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Only new posts, pictures or videos, a range of days, CSV and JSON files</source>
        <translation>Solo publicaciones nuevas, imágenes o videos, un intervalo de días, archivos CSV y JSON</translation>
    </message>
    <message>
        <source>Import browser capture…</source>
        <translation>Importar captura del navegador…</translation>
    </message>
    <message>
        <source>Import browser capture</source>
        <translation>Importar captura del navegador</translation>
    </message>
    <message>
        <source>Collects the hashtag from what your own browser received, saved as a HAR file; you can also drop the file on this window</source>
        <translation>Recopila el hashtag a partir de lo que recibió su propio navegador, guardado como archivo HAR; también puede arrastrar el archivo a esta ventana</translation>
    </message>
    <message>
        <source>Options set</source>
        <translation>Opciones activas</translation>
    </message>
    <message>
        <source>Browser captures (*.har);;All files (*)</source>
        <translation>Capturas del navegador (*.har);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>

The details of this run are in the log %1.</source>
        <translation>

Los detalles de esta ejecución están en el archivo de log %1.</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Abrir informe</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>

Close the spreadsheet in the other program, then press Retry. Cancel keeps the earlier spreadsheet; this run&apos;s files stay saved.</source>
        <translation>

Cierre la hoja de cálculo en el otro programa y pulse Reintentar. Cancelar conserva la hoja de cálculo anterior; los archivos de esta ejecución siguen guardados.</translation>
    </message>
</context>
<context>
    <name>tagharvest::options_dialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Only posts that this hashtag&apos;s folder does not hold yet</source>
        <translation>Solo publicaciones que la carpeta de este hashtag aún no contiene</translation>
    </message>
    <message>
        <source>Goes on where the last such run was stopped, and lists the whole collection in the spreadsheet</source>
        <translation>Continúa donde se detuvo la última ejecución de este tipo y presenta toda la colección en la hoja de cálculo</translation>
    </message>
    <message>
        <source>Pictures and videos</source>
        <translation>Imágenes y videos</translation>
    </message>
    <message>
        <source>Only pictures</source>
        <translation>Solo imágenes</translation>
    </message>
    <message>
        <source>Only videos</source>
        <translation>Solo videos</translation>
    </message>
    <message>
        <source>A post of several items counts when all its items are of that kind</source>
        <translation>Una publicación de varios elementos cuenta si todos sus elementos son de ese tipo</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>A CSV file for Excel (instagram_data.csv)</source>
        <translation>Un archivo CSV para Excel (instagram_data.csv)</translation>
    </message>
    <message>
        <source>A JSON file for scripts (instagram_data.json)</source>
        <translation>Un archivo JSON para scripts (instagram_data.json)</translation>
    </message>
    <message>
        <source>A report page to open in a browser (tagharvest-report.html)</source>
        <translation>Una página de informe para abrir en un navegador (tagharvest-report.html)</translation>
    </message>
    <message>
        <source>Also posts whose caption does not carry the hashtag</source>
        <translation>También publicaciones cuya descripción no lleva el hashtag</translation>
    </message>
    <message>
        <source>A browser capture holds whatever the page showed; without this, an import takes only the posts whose caption carries the hashtag</source>
        <translation>Una captura del navegador contiene todo lo que mostró la página; sin esta opción, una importación solo toma las publicaciones cuya descripción lleva el hashtag</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Days (UTC):</source>
        <translation>Días (UTC):</translation>
    </message>
    <message>
        <source>Also write:</source>
        <translation>Escribir también:</translation>
    </message>
    <message>
        <source>Imports:</source>
        <translation>Importaciones:</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Tagharvest speaks the chosen language from its next start.</source>
        <translation>Tagharvest usará el idioma elegido a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
</context>
<context>
    <name>tagharvest::progress_view</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stops the run, keeping the posts saved so far</source>
        <translation>Detiene la ejecución y conserva las publicaciones guardadas hasta ahora</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>Deteniendo</translation>
    </message>
    <message>
        <source>Saving posts</source>
        <translation>Guardando publicaciones</translation>
    </message>
    <message>
        <source>Saved %1 of at most %2 posts</source>
        <translation>Publicaciones guardadas: %1 de un máximo de %2</translation>
    </message>
    <message>
        <source>Saved %1 posts</source>
        <translation>Publicaciones guardadas: %1</translation>
    </message>
    <message>
        <source>Spreadsheet written</source>
        <translation>Hoja de cálculo escrita</translation>
    </message>
    <message>
        <source>Looking up #%1</source>
        <translation>Buscando #%1</translation>
    </message>
    <message>
        <source>Found #%1</source>
        <translation>#%1 encontrado</translation>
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
        <translation>No hay ninguna colección de #%1 que comprobar en %2: su carpeta no contiene ningún registro. Inicie la comprobación desde donde se inició esa ejecución.</translation>
    </message>
    <message>
        <source>changed: %1</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>modificado: %1</translation>
    </message>
    <message>
        <source>missing: %1</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>falta: %1</translation>
    </message>
    <message>
        <source>not in the record: %1</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>no está en el registro: %1</translation>
    </message>
    <message>
        <source>checksum unreadable: %1 (the record holds something else in its place, so it cannot be shown to be as collected)</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>suma de comprobación ilegible: %1 (el registro contiene otra cosa en su lugar, por lo que no se puede demostrar que esté tal como se recopiló)</translation>
    </message>
    <message numerus="yes">
        <source>%n file has no checksum in the record (saved before Tagharvest kept checksums, or found whole in the folder); only whether they are there was checked.</source>
        <extracomment>Said of one file; the sentence for more has its own text.</extracomment>
        <translation>
            <numerusform>%n archivo no tiene suma de comprobación en el registro (se guardó antes de que Tagharvest conservara sumas de comprobación, o se encontró completo en la carpeta); solo se comprobó que está presente.</numerusform>
            <numerusform>%n archivos no tienen suma de comprobación en el registro (se guardaron antes de que Tagharvest conservara sumas de comprobación, o se encontraron completos en la carpeta); solo se comprobó que están presentes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files have no checksum in the record (saved before Tagharvest kept checksums, or found whole in the folder); only whether they are there was checked.</source>
        <extracomment>Said of more than one file.</extracomment>
        <translation>
            <numerusform>%n archivo no tiene suma de comprobación en el registro (se guardó antes de que Tagharvest conservara sumas de comprobación, o se encontró completo en la carpeta); solo se comprobó que está presente.</numerusform>
            <numerusform>%n archivos no tienen suma de comprobación en el registro (se guardaron antes de que Tagharvest conservara sumas de comprobación, o se encontraron completos en la carpeta); solo se comprobó que están presentes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>#%1: %n file(s) as collected, in %2.</source>
        <extracomment>%1 is the hashtag; %2 its folder.</extracomment>
        <translation>
            <numerusform>#%1: %n archivo tal como se recopiló, en %2.</numerusform>
            <numerusform>#%1: %n archivos tal como se recopilaron, en %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1 does not match its record in %2: %3 changed, %4 missing, %5 not in the record.</source>
        <extracomment>%1 is the hashtag; %2 its folder; %3, %4 and %5 numbers of files.</extracomment>
        <translation>#%1 no coincide con su registro en %2. Archivos modificados: %3; que faltan: %4; que no están en el registro: %5.</translation>
    </message>
    <message>
        <source>#%1 does not match its record in %2: %3 changed, %4 missing, %5 not in the record, %6 with a checksum unreadable.</source>
        <extracomment>%1 is the hashtag; %2 its folder; %3 to %6 numbers of files.</extracomment>
        <translation>#%1 no coincide con su registro en %2. Archivos modificados: %3; que faltan: %4; que no están en el registro: %5; con suma de comprobación ilegible: %6.</translation>
    </message>
</context>
</TS>
