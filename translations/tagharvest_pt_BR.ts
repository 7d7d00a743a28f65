<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>browser_capture</name>
    <message>
        <source>Could not read the browser capture %1: %2</source>
        <extracomment>%1 is a file; %2 the reason.</extracomment>
        <translation>Não foi possível ler a captura do navegador %1: %2</translation>
    </message>
    <message>
        <source>Could not open the browser capture %1: %2</source>
        <extracomment>%1 is a file; %2 the reason.</extracomment>
        <translation>Não foi possível abrir a captura do navegador %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it is empty. Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>O arquivo %1 não é uma captura do navegador (um arquivo HAR): ele está vazio. Salve o tráfego de rede da guia com a opção &quot;Save all as HAR&quot; ou &quot;Export HAR&quot; do navegador.</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it is not JSON. Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>O arquivo %1 não é uma captura do navegador (um arquivo HAR): ele não está no formato JSON. Salve o tráfego de rede da guia com a opção &quot;Save all as HAR&quot; ou &quot;Export HAR&quot; do navegador.</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it ends before its list of entries. Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>O arquivo %1 não é uma captura do navegador (um arquivo HAR): ele termina antes da sua lista de entradas. Salve o tráfego de rede da guia com a opção &quot;Save all as HAR&quot; ou &quot;Export HAR&quot; do navegador.</translation>
    </message>
    <message>
        <source>The file %1 is not a browser capture (a HAR file): it has no list of entries (log.entries). Save the tab&apos;s network traffic with the browser&apos;s &quot;Save all as HAR&quot; or &quot;Export HAR&quot;.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>O arquivo %1 não é uma captura do navegador (um arquivo HAR): ele não tem uma lista de entradas (log.entries). Salve o tráfego de rede da guia com a opção &quot;Save all as HAR&quot; ou &quot;Export HAR&quot; do navegador.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>&quot;%1&quot; stands where a HASHTAG goes, and a hashtag cannot begin with &quot;-&quot;</source>
        <extracomment>A usage error; %1 is what was typed. HASHTAG names the argument, as the usage text does.</extracomment>
        <translation>&quot;%1&quot; está no lugar de uma HASHTAG, e uma hashtag não pode começar com &quot;-&quot;</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot; (a hashtag cannot begin with &quot;-&quot;)</source>
        <extracomment>A usage error; %1 is what was typed.</extracomment>
        <translation>opção desconhecida &quot;%1&quot; (uma hashtag não pode começar com &quot;-&quot;)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>A usage error; %1 is an option, such as --kind.</extracomment>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>--service-url must not hold a user name or password</source>
        <translation>--service-url não pode conter nome de usuário nem senha</translation>
    </message>
    <message>
        <source>--kind takes pictures or videos, not &quot;%1&quot;</source>
        <extracomment>A usage error; %1 is what was typed. &quot;pictures&quot; and &quot;videos&quot; are typed as they stand.</extracomment>
        <translation>--kind aceita pictures ou videos, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--from-capture needs the path of a capture (a .har file)</source>
        <translation>--from-capture precisa do caminho de uma captura (um arquivo .har)</translation>
    </message>
    <message>
        <source>--also takes csv, json or csv,json, not &quot;%1&quot;</source>
        <extracomment>A usage error; %1 is what was typed. &quot;csv&quot; and &quot;json&quot; are typed as they stand.</extracomment>
        <translation>--also aceita csv, json ou csv,json, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--pause takes a number of seconds from 0 to 3600, not &quot;%1&quot;</source>
        <extracomment>A usage error; %1 is what was typed.</extracomment>
        <translation>--pause aceita um número de segundos de 0 a 3600, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--verify needs a HASHTAG (or several)</source>
        <translation>--verify precisa de uma HASHTAG (ou várias)</translation>
    </message>
    <message>
        <source>--verify checks a folder; it takes no --from-capture</source>
        <translation>--verify verifica uma pasta; não aceita --from-capture</translation>
    </message>
    <message>
        <source>--any-caption goes with --from-capture</source>
        <translation>--any-caption só pode ser usado com --from-capture</translation>
    </message>
    <message>
        <source>give a HASHTAG (or several) and a LIMIT</source>
        <extracomment>A usage error. HASHTAG and LIMIT name the arguments, as the usage text does.</extracomment>
        <translation>informe uma HASHTAG (ou várias) e um LIMIT</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved.</source>
        <extracomment>%1 of %n hashtags were collected.</extracomment>
        <translation>
            <numerusform>Hashtags salvas: %1 de %n.</numerusform>
            <numerusform>Hashtags salvas: %1 de %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved; failed: %2.</source>
        <extracomment>%1 of %n hashtags were collected; %2 lists the hashtags that failed.</extracomment>
        <translation>
            <numerusform>Hashtags salvas: %1 de %n; com falha: %2.</numerusform>
            <numerusform>Hashtags salvas: %1 de %n; com falha: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved; not started or stopped: %2.</source>
        <extracomment>%1 of %n hashtags were collected; %2 were not started or were stopped.</extracomment>
        <translation>
            <numerusform>Hashtags salvas: %1 de %n; não iniciadas ou interrompidas: %2.</numerusform>
            <numerusform>Hashtags salvas: %1 de %n; não iniciadas ou interrompidas: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hashtag(s) saved; failed: %2; not started or stopped: %3.</source>
        <extracomment>%1 of %n hashtags were collected; %2 lists the hashtags that failed; %3 were not started or were stopped.</extracomment>
        <translation>
            <numerusform>Hashtags salvas: %1 de %n; com falha: %2; não iniciadas ou interrompidas: %3.</numerusform>
            <numerusform>Hashtags salvas: %1 de %n; com falha: %2; não iniciadas ou interrompidas: %3.</numerusform>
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
        <translation>Página de relatório: %1</translation>
    </message>
</context>
<context>
    <name>folder_lock</name>
    <message>
        <source>Another Tagharvest run is using %1 now, so this one did not start. Wait until that run ends, or stop it, then start this one again.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Outra execução do Tagharvest está usando %1 agora, por isso esta não foi iniciada. Aguarde o fim daquela execução, ou interrompa-a, e inicie esta novamente.</translation>
    </message>
    <message>
        <source>The lock file %1 is a link or not a plain file, so this run did not start: Tagharvest follows no link in a hashtag folder. Remove it from the folder, then try again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>O arquivo de bloqueio %1 é um link ou não é um arquivo comum, por isso esta execução não foi iniciada: o Tagharvest não segue nenhum link na pasta de uma hashtag. Remova-o da pasta e tente novamente.</translation>
    </message>
</context>
<context>
    <name>inputs</name>
    <message>
        <source>The download limit must be a whole number, such as 20; &quot;%1&quot; is not.</source>
        <extracomment>%1 is what was typed.</extracomment>
        <translation>O limite de downloads deve ser um número inteiro, como 20; &quot;%1&quot; não é.</translation>
    </message>
    <message>
        <source>A hashtag cannot contain / \ &lt; &gt; : &quot; | ? * or control characters; type the hashtag alone, without them.</source>
        <translation>Uma hashtag não pode conter / \ &lt; &gt; : &quot; | ? * nem caracteres de controle; digite apenas a hashtag, sem eles.</translation>
    </message>
</context>
<context>
    <name>media_downloads</name>
    <message numerus="yes">
        <source>%n file(s): %1 …</source>
        <extracomment>A progress line: %n files being saved at once; %1 is the first one&apos;s name.</extracomment>
        <translation>
            <numerusform>%n arquivo: %1 …</numerusform>
            <numerusform>%n arquivos: %1 …</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>media_rows</name>
    <message>
        <source>The service listed the video %1 without its video address, so it cannot be saved.</source>
        <extracomment>%1 is a post&apos;s code.</extracomment>
        <translation>O serviço listou o vídeo %1 sem o endereço do vídeo, por isso ele não pode ser salvo.</translation>
    </message>
</context>
<context>
    <name>outcome</name>
    <message>
        <source>All images scraped and saved to images folder</source>
        <translation>Todas as imagens foram coletadas e salvas na pasta images</translation>
    </message>
    <message>
        <source>Stopped before any post was saved.</source>
        <translation>Execução interrompida antes de qualquer publicação ser salva.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n post(s) (%2) saved to %1, with their spreadsheet.</source>
        <extracomment>%2 is the number of files, such as &quot;3 files&quot;; %1 is a folder.</extracomment>
        <translation>
            <numerusform>Execução interrompida: %n publicação (%2) salva em %1, com a planilha.</numerusform>
            <numerusform>Execução interrompida: %n publicações (%2) salvas em %1, com a planilha.</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer ran out of memory during the run. Close other programs and try again.</source>
        <translation>O computador ficou sem memória durante a execução. Feche outros programas e tente novamente.</translation>
    </message>
    <message>
        <source>The run failed unexpectedly: %1</source>
        <extracomment>%1 is the program&apos;s own description of the failure, in English.</extracomment>
        <translation>A execução falhou inesperadamente: %1</translation>
    </message>
</context>
<context>
    <name>output_folders</name>
    <message>
        <source>the system did not say why.</source>
        <extracomment>Put after &quot;Could not … :&quot; in place of the system&apos;s reason for a failure.</extracomment>
        <translation>o sistema não informou o motivo.</translation>
    </message>
    <message>
        <source>permission denied. Start Tagharvest from a folder that you can write to, such as your Documents folder.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure.</extracomment>
        <translation>permissão negada. Inicie o Tagharvest a partir de uma pasta na qual você possa gravar, como a sua pasta Documentos.</translation>
    </message>
    <message>
        <source>the path is too long for the system. Use a shorter hashtag, or start Tagharvest from a folder nearer the top of the drive.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure.</extracomment>
        <translation>o caminho é longo demais para o sistema. Use uma hashtag mais curta ou inicie o Tagharvest a partir de uma pasta mais próxima da raiz da unidade.</translation>
    </message>
    <message>
        <source>the disk is full. Check the free disk space, then start again.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure.</extracomment>
        <translation>o disco está cheio. Verifique o espaço livre em disco e inicie novamente.</translation>
    </message>
    <message>
        <source>%1 is open in another program; close it and start again.</source>
        <extracomment>Put after &quot;Could not … :&quot; as the reason for a failure; %1 is a file&apos;s name.</extracomment>
        <translation>%1 está aberto em outro programa; feche-o e inicie novamente.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Could not lock %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível bloquear %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível salvar %1: %2</translation>
    </message>
    <message>
        <source>Could not use %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível usar %1: %2</translation>
    </message>
    <message>
        <source>Could not replace %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível substituir %1: %2</translation>
    </message>
    <message>
        <source>Could not read the folder %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível ler a pasta %1: %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>Could not save files in the folder %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível salvar arquivos na pasta %1: %2</translation>
    </message>
    <message>
        <source>Could not create a folder in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível criar uma pasta em %1: %2</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível gravar a planilha em %1: %2</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível gravar a planilha %1: %2</translation>
    </message>
    <message>
        <source>Could not replace the spreadsheet %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível substituir a planilha %1: %2</translation>
    </message>
    <message>
        <source>Could not write the CSV file in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível gravar o arquivo CSV em %1: %2</translation>
    </message>
    <message>
        <source>Could not write the CSV file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível gravar o arquivo CSV %1: %2</translation>
    </message>
    <message>
        <source>Could not replace the CSV file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível substituir o arquivo CSV %1: %2</translation>
    </message>
    <message>
        <source>Could not write the JSON file in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível gravar o arquivo JSON em %1: %2</translation>
    </message>
    <message>
        <source>Could not write the JSON file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível gravar o arquivo JSON %1: %2</translation>
    </message>
    <message>
        <source>Could not replace the JSON file %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível substituir o arquivo JSON %1: %2</translation>
    </message>
    <message>
        <source>Could not write the checksum manifest in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível gravar o manifesto de somas de verificação em %1: %2</translation>
    </message>
    <message>
        <source>Could not write the checksum manifest %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível gravar o manifesto de somas de verificação %1: %2</translation>
    </message>
    <message>
        <source>Could not replace the checksum manifest %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível substituir o manifesto de somas de verificação %1: %2</translation>
    </message>
    <message>
        <source>Could not write the report page in %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível gravar a página de relatório em %1: %2</translation>
    </message>
    <message>
        <source>Could not write the report page %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível gravar a página de relatório %1: %2</translation>
    </message>
    <message>
        <source>Could not replace the report page %1: %2</source>
        <extracomment>%1 is a file or folder; %2 the reason, such as &quot;the disk is full. …&quot;</extracomment>
        <translation>Não foi possível substituir a página de relatório %1: %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: a file has that name. Move or rename that file, then start again.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Não foi possível criar a pasta %1: já existe um arquivo com esse nome. Mova ou renomeie esse arquivo e inicie novamente.</translation>
    </message>
    <message>
        <source>Could not find your Documents folder: the system did not say where it is. Start Tagharvest from a folder that you can write to.</source>
        <translation>Não foi possível encontrar a sua pasta Documentos: o sistema não informou onde ela está. Inicie o Tagharvest a partir de uma pasta na qual você possa gravar.</translation>
    </message>
    <message>
        <source>Could not replace %1: a folder has that name. Move or rename that folder, then start again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Não foi possível substituir %1: já existe uma pasta com esse nome. Mova ou renomeie essa pasta e inicie novamente.</translation>
    </message>
    <message>
        <source>Could not use the collection record %1: a folder has that name. Move or rename that folder, then start again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Não foi possível usar o registro da coleção %1: já existe uma pasta com esse nome. Mova ou renomeie essa pasta e inicie novamente.</translation>
    </message>
</context>
<context>
    <name>post_filters</name>
    <message>
        <source>The from date &quot;%1&quot; is not a day written as YYYY-MM-DD, such as 2026-01-31.</source>
        <translation>A data inicial &quot;%1&quot; não é um dia no formato AAAA-MM-DD, como 2026-01-31.</translation>
    </message>
    <message>
        <source>The until date &quot;%1&quot; is not a day written as YYYY-MM-DD, such as 2026-01-31.</source>
        <translation>A data final &quot;%1&quot; não é um dia no formato AAAA-MM-DD, como 2026-01-31.</translation>
    </message>
    <message>
        <source>The from date &quot;%1&quot; is outside the days that posts have: give a day from %2 to %3.</source>
        <translation>A data inicial &quot;%1&quot; está fora do intervalo de dias possível para publicações: informe um dia de %2 a %3.</translation>
    </message>
    <message>
        <source>The until date &quot;%1&quot; is outside the days that posts have: give a day from %2 to %3.</source>
        <translation>A data final &quot;%1&quot; está fora do intervalo de dias possível para publicações: informe um dia de %2 a %3.</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <extracomment>An option of a run, shown in a list of the options set. %1 and %2 are days, such as 2026-01-31.</extracomment>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>from %1</source>
        <extracomment>An option of a run, shown in a list of the options set. %1 is a day, such as 2026-01-31.</extracomment>
        <translation>a partir de %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <extracomment>An option of a run, shown in a list of the options set. %1 is a day, such as 2026-01-31.</extracomment>
        <translation>até %1</translation>
    </message>
    <message>
        <source>The date range begins after it ends: from %1 to %2. Swap the two dates.</source>
        <extracomment>%1 and %2 are days, such as 2026-01-31.</extracomment>
        <translation>O intervalo de datas começa depois de terminar: de %1 a %2. Inverta as duas datas.</translation>
    </message>
</context>
<context>
    <name>record_file</name>
    <message>
        <source>Move it out of the folder or rename it; the next run starts a new record and keeps the files there.</source>
        <translation>Mova-o para fora da pasta ou renomeie-o; a próxima execução inicia um novo registro e mantém os arquivos que estão lá.</translation>
    </message>
    <message>
        <source>The file %1 is not a Tagharvest collection record, so nothing was checked. Move it out of the folder, then try again.</source>
        <translation>O arquivo %1 não é um registro de coleção do Tagharvest, por isso nada foi verificado. Mova-o para fora da pasta e tente novamente.</translation>
    </message>
    <message>
        <source>The file %1 is not a Tagharvest collection record, so nothing was collected. Move it out of the folder, then try again.</source>
        <translation>O arquivo %1 não é um registro de coleção do Tagharvest, por isso nada foi coletado. Mova-o para fora da pasta e tente novamente.</translation>
    </message>
    <message>
        <source>The collection record %1 was written by a newer version of Tagharvest, so nothing was checked. Check this hashtag with that version.</source>
        <translation>O registro da coleção %1 foi gravado por uma versão mais recente do Tagharvest, por isso nada foi verificado. Verifique esta hashtag com aquela versão.</translation>
    </message>
    <message>
        <source>The collection record %1 was written by a newer version of Tagharvest, so nothing was collected. Collect this hashtag with that version.</source>
        <translation>O registro da coleção %1 foi gravado por uma versão mais recente do Tagharvest, por isso nada foi coletado. Colete esta hashtag com aquela versão.</translation>
    </message>
    <message>
        <source>The collection record %1 holds tables, views or triggers that Tagharvest did not put there, so nothing was checked: it may have been changed by another program. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>O registro da coleção %1 contém tabelas, exibições ou gatilhos que o Tagharvest não colocou lá, por isso nada foi verificado: ele pode ter sido alterado por outro programa. %2</translation>
    </message>
    <message>
        <source>The collection record %1 holds tables, views or triggers that Tagharvest did not put there, so nothing was collected: it may have been changed by another program. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>O registro da coleção %1 contém tabelas, exibições ou gatilhos que o Tagharvest não colocou lá, por isso nada foi coletado: ele pode ter sido alterado por outro programa. %2</translation>
    </message>
    <message>
        <source>The collection record %1 belongs to #%2, not to #%3: it was copied from that hashtag&apos;s folder, so nothing was checked. %4</source>
        <extracomment>%1 is a file; %2 and %3 are hashtags; %4 says what to do with the file.</extracomment>
        <translation>O registro da coleção %1 pertence a #%2, não a #%3: ele foi copiado da pasta daquela hashtag, por isso nada foi verificado. %4</translation>
    </message>
    <message>
        <source>The collection record %1 belongs to #%2, not to #%3: it was copied from that hashtag&apos;s folder, so nothing was collected. %4</source>
        <extracomment>%1 is a file; %2 and %3 are hashtags; %4 says what to do with the file.</extracomment>
        <translation>O registro da coleção %1 pertence a #%2, não a #%3: ele foi copiado da pasta daquela hashtag, por isso nada foi coletado. %4</translation>
    </message>
    <message>
        <source>The collection record %1 is a link to another file, so nothing was checked: Tagharvest follows no link in a hashtag folder. Remove the link from the folder, then try again.</source>
        <translation>O registro da coleção %1 é um link para outro arquivo, por isso nada foi verificado: o Tagharvest não segue nenhum link na pasta de uma hashtag. Remova o link da pasta e tente novamente.</translation>
    </message>
    <message>
        <source>The collection record %1 is a link to another file, so nothing was collected: Tagharvest follows no link in a hashtag folder. Remove the link from the folder, then try again.</source>
        <translation>O registro da coleção %1 é um link para outro arquivo, por isso nada foi coletado: o Tagharvest não segue nenhum link na pasta de uma hashtag. Remova o link da pasta e tente novamente.</translation>
    </message>
    <message>
        <source>The collection record %1 cannot be written, so nothing was checked. Make the file writable (on Windows: its Properties, clear Read-only), then try again.</source>
        <translation>Não é possível gravar no registro da coleção %1, por isso nada foi verificado. Permita a gravação no arquivo (no Windows: em Propriedades, desmarque Somente leitura) e tente novamente.</translation>
    </message>
    <message>
        <source>The collection record %1 cannot be written, so nothing was collected. Make the file writable (on Windows: its Properties, clear Read-only), then try again.</source>
        <translation>Não é possível gravar no registro da coleção %1, por isso nada foi coletado. Permita a gravação no arquivo (no Windows: em Propriedades, desmarque Somente leitura) e tente novamente.</translation>
    </message>
    <message>
        <source>The collection record %1 is damaged, so nothing was checked. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>O registro da coleção %1 está danificado, por isso nada foi verificado. %2</translation>
    </message>
    <message>
        <source>The collection record %1 is damaged, so nothing was collected. %2</source>
        <extracomment>%1 is a file; %2 says what to do with it.</extracomment>
        <translation>O registro da coleção %1 está danificado, por isso nada foi coletado. %2</translation>
    </message>
    <message>
        <source>Could not write the collection record %1: the disk is full. Free some space, then try again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Não foi possível gravar o registro da coleção %1: o disco está cheio. Libere espaço e tente novamente.</translation>
    </message>
    <message>
        <source>The collection record %1 holds a change that a stopped run left unfinished, so nothing was checked. Start a run of this hashtag where its folder can be written (it finishes the change), then try again.</source>
        <translation>O registro da coleção %1 contém uma alteração que uma execução interrompida deixou inacabada, por isso nada foi verificado. Inicie uma execução desta hashtag em um local onde a pasta dela possa ser gravada (isso conclui a alteração) e tente novamente.</translation>
    </message>
    <message>
        <source>The collection record %1 holds a change that a stopped run left unfinished, so nothing was collected. Start a run of this hashtag where its folder can be written (it finishes the change), then try again.</source>
        <translation>O registro da coleção %1 contém uma alteração que uma execução interrompida deixou inacabada, por isso nada foi coletado. Inicie uma execução desta hashtag em um local onde a pasta dela possa ser gravada (isso conclui a alteração) e tente novamente.</translation>
    </message>
    <message>
        <source>The collection record %1 is held by another program, which is writing to it, so nothing was checked. Close that program (a database viewer, a backup or sync tool), then try again.</source>
        <translation>O registro da coleção %1 está em uso por outro programa, que está gravando nele, por isso nada foi verificado. Feche esse programa (um visualizador de banco de dados, uma ferramenta de backup ou de sincronização) e tente novamente.</translation>
    </message>
    <message>
        <source>The collection record %1 is held by another program, which is writing to it, so nothing was collected. Close that program (a database viewer, a backup or sync tool), then try again.</source>
        <translation>O registro da coleção %1 está em uso por outro programa, que está gravando nele, por isso nada foi coletado. Feche esse programa (um visualizador de banco de dados, uma ferramenta de backup ou de sincronização) e tente novamente.</translation>
    </message>
    <message>
        <source>Could not use the collection record %1: %2. Check that the folder can be written to, then try again.</source>
        <extracomment>%1 is a file; %2 the database&apos;s own words for the failure, in English.</extracomment>
        <translation>Não foi possível usar o registro da coleção %1: %2. Verifique se a pasta permite gravação e tente novamente.</translation>
    </message>
</context>
<context>
    <name>refusals</name>
    <message>
        <source>You can still collect it from what your own browser received: open the hashtag&apos;s page in your browser, save it as a browser capture (a HAR file) and import that (&quot;Import browser capture…&quot; in the window, --from-capture on the command line; the README says how).</source>
        <translation>Você ainda pode coletá-la a partir do que o seu próprio navegador recebeu: abra a página da hashtag no navegador, salve-a como uma captura do navegador (um arquivo HAR) e importe essa captura (&quot;Importar captura do navegador…&quot; na janela, --from-capture na linha de comando; o README explica como).</translation>
    </message>
    <message>
        <source>The service has flagged this network and refuses its requests for now. Try again much later, for instance tomorrow.</source>
        <translation>O serviço marcou esta rede e recusa as solicitações dela por enquanto. Tente novamente bem mais tarde, por exemplo amanhã.</translation>
    </message>
    <message>
        <source>The service shows #%1 only to signed-in users right now. Tagharvest works without an account, so it cannot list this hashtag itself. %2</source>
        <extracomment>%1 is the hashtag; %2 says how to collect it from the browser instead.</extracomment>
        <translation>No momento, o serviço mostra #%1 somente a usuários conectados. O Tagharvest funciona sem conta, por isso não pode listar esta hashtag por conta própria. %2</translation>
    </message>
    <message>
        <source>The service did not find the hashtag &quot;%1&quot;, or it has retired the interface that Tagharvest uses; the two cannot be told apart. %2</source>
        <extracomment>%1 is the hashtag; %2 says how to collect it from the browser instead.</extracomment>
        <translation>O serviço não encontrou a hashtag &quot;%1&quot; ou desativou a interface que o Tagharvest usa; não é possível distinguir os dois casos. %2</translation>
    </message>
    <message>
        <source>Cannot reach the service: it keeps failing. Check the connection and try again later.</source>
        <translation>Não é possível acessar o serviço: ele continua falhando. Verifique a conexão e tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The service answered in a form Tagharvest does not understand.</source>
        <translation>O serviço respondeu em um formato que o Tagharvest não entende.</translation>
    </message>
    <message>
        <source>Type a hashtag to search for; it is empty.</source>
        <translation>Digite uma hashtag a pesquisar; o campo está vazio.</translation>
    </message>
    <message>
        <source>The service does not know the hashtag &quot;%1&quot;.</source>
        <extracomment>%1 is the hashtag.</extracomment>
        <translation>O serviço não conhece a hashtag &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The service asks us to slow down. Try again later, in a few hours.</source>
        <translation>O serviço pede para reduzirmos o ritmo. Tente novamente mais tarde, daqui a algumas horas.</translation>
    </message>
    <message numerus="yes">
        <source>The service asks us to slow down. Try again in about %n minute(s).</source>
        <translation>
            <numerusform>O serviço pede para reduzirmos o ritmo. Tente novamente daqui a cerca de %n minuto.</numerusform>
            <numerusform>O serviço pede para reduzirmos o ritmo. Tente novamente daqui a cerca de %n minutos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot reach the service. Check the connection and try again.</source>
        <translation>Não é possível acessar o serviço. Verifique a conexão e tente novamente.</translation>
    </message>
    <message>
        <source>The secure connection to the service failed (%1); a proxy or firewall that inspects secure connections can cause this. Ask your IT department whether Tagharvest may reach the service.</source>
        <extracomment>%1 is the network library&apos;s own description of the failure, in English.</extracomment>
        <translation>A conexão segura com o serviço falhou (%1); um proxy ou firewall que inspeciona conexões seguras pode causar isso. Pergunte ao seu departamento de TI se o Tagharvest pode acessar o serviço.</translation>
    </message>
    <message>
        <source>The proxy server of this network refused to let Tagharvest through: it asks for a sign-in that your Windows account did not satisfy. Ask your IT department to let Tagharvest use the proxy.</source>
        <translation>O servidor proxy desta rede não deixou o Tagharvest passar: ele exige uma autenticação que a sua conta do Windows não atendeu. Peça ao seu departamento de TI que permita ao Tagharvest usar o proxy.</translation>
    </message>
    <message>
        <source>Cannot reach the service; trying again</source>
        <translation>Não é possível acessar o serviço; tentando novamente</translation>
    </message>
    <message>
        <source>The connection failed; trying again</source>
        <translation>A conexão falhou; tentando novamente</translation>
    </message>
    <message>
        <source>The service asks us to slow down</source>
        <translation>O serviço pede para reduzirmos o ritmo</translation>
    </message>
    <message>
        <source>The service is having trouble; trying again</source>
        <translation>O serviço está com problemas; tentando novamente</translation>
    </message>
    <message>
        <source>The service gave a media address that Tagharvest does not fetch, for %1.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>Para %1, o serviço forneceu um endereço de mídia que o Tagharvest não acessa.</translation>
    </message>
    <message>
        <source>The service offered %1 larger than any of its pictures or videos, so it was not saved.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>O serviço ofereceu %1 com um tamanho maior que o de qualquer imagem ou vídeo dele, por isso o arquivo não foi salvo.</translation>
    </message>
    <message>
        <source>Could not download %1: the connection failed.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>Não foi possível baixar %1: a conexão falhou.</translation>
    </message>
    <message>
        <source>A download failed; trying again</source>
        <translation>Um download falhou; tentando novamente</translation>
    </message>
    <message>
        <source>Could not download %1: too many redirects.</source>
        <extracomment>%1 is the name of a file.</extracomment>
        <translation>Não foi possível baixar %1: redirecionamentos demais.</translation>
    </message>
    <message>
        <source>Could not download %1: the service answered HTTP %2.</source>
        <extracomment>%1 is the name of a file; %2 an HTTP status code, such as 404.</extracomment>
        <translation>Não foi possível baixar %1: o serviço respondeu HTTP %2.</translation>
    </message>
</context>
<context>
    <name>report_chart</name>
    <message numerus="yes">
        <source>%1: %Ln post(s)</source>
        <translation>
            <numerusform>%1: %Ln publicação</numerusform>
            <numerusform>%1: %Ln publicações</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln post has no time.</source>
        <extracomment>Said of exactly one post.</extracomment>
        <translation>
            <numerusform>%Ln publicação não tem horário.</numerusform>
            <numerusform>%Ln publicações não têm horário.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln posts have no time.</source>
        <translation>
            <numerusform>%Ln publicação não tem horário.</numerusform>
            <numerusform>%Ln publicações não têm horário.</numerusform>
        </translation>
    </message>
    <message>
        <source>No post has a time.</source>
        <translation>Nenhuma publicação tem horário.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln day has posts; the most on one day is %1.</source>
        <extracomment>Said of exactly one day.</extracomment>
        <translation>
            <numerusform>%Ln dia tem publicações; o máximo em um dia é %1.</numerusform>
            <numerusform>%Ln dias têm publicações; o máximo em um dia é %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days have posts; the most on one day is %1.</source>
        <translation>
            <numerusform>%Ln dia tem publicações; o máximo em um dia é %1.</numerusform>
            <numerusform>%Ln dias têm publicações; o máximo em um dia é %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Posts per day, %1 to %2</source>
        <translation>Publicações por dia, de %1 a %2</translation>
    </message>
    <message>
        <source>The table beside the chart gives each day&apos;s number.</source>
        <translation>A tabela ao lado do gráfico informa o número de cada dia.</translation>
    </message>
    <message numerus="yes">
        <source>%1 to %2, at most %Ln post(s) a day (UTC)</source>
        <translation>
            <numerusform>De %1 a %2, no máximo %Ln publicação por dia (UTC)</numerusform>
            <numerusform>De %1 a %2, no máximo %Ln publicações por dia (UTC)</numerusform>
        </translation>
    </message>
    <message>
        <source>Posts per day (UTC)</source>
        <translation>Publicações por dia (UTC)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Posts</source>
        <translation>Publicações</translation>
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
        <translation>Nenhum.</translation>
    </message>
    <message>
        <source>Posts</source>
        <translation>Publicações</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Posted</source>
        <translation>Datas de publicação</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>from the first post&apos;s time to the last&apos;s</comment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>no times known</source>
        <translation>nenhum horário conhecido</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Execuções</translation>
    </message>
    <message>
        <source>(not in the folder)</source>
        <translation>(não está na pasta)</translation>
    </message>
    <message>
        <source>%1 — %2, %3</source>
        <comment>a file that is the same as others, its post&apos;s owner and shortcode</comment>
        <translation>%1 — %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln file(s) more</source>
        <translation>
            <numerusform>e mais %Ln arquivo</numerusform>
            <numerusform>e mais %Ln arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>No file is the same as another.</source>
        <translation>Nenhum arquivo é igual a outro.</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln group(s) of files more</source>
        <translation>
            <numerusform>e mais %Ln grupo de arquivos</numerusform>
            <numerusform>e mais %Ln grupos de arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>a post&apos;s shortcode, its owner, and its files no longer in the folder</comment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>Every file is in the folder.</source>
        <translation>Todos os arquivos estão na pasta.</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln post(s) more</source>
        <translation>
            <numerusform>e mais %Ln publicação</numerusform>
            <numerusform>e mais %Ln publicações</numerusform>
        </translation>
    </message>
    <message>
        <source>No run is recorded.</source>
        <translation>Nenhuma execução registrada.</translation>
    </message>
    <message numerus="yes">
        <source>The latest %1 runs of %2; the %Ln earlier run is in the folder&apos;s record.</source>
        <extracomment>Said of exactly one earlier run.</extracomment>
        <translation>
            <numerusform>As %1 execuções mais recentes de %2; %Ln execução anterior está no registro da pasta.</numerusform>
            <numerusform>As %1 execuções mais recentes de %2; %Ln execuções anteriores estão no registro da pasta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The latest %1 runs of %2; the %Ln earlier runs are in the folder&apos;s record.</source>
        <translation>
            <numerusform>As %1 execuções mais recentes de %2; %Ln execução anterior está no registro da pasta.</numerusform>
            <numerusform>As %1 execuções mais recentes de %2; %Ln execuções anteriores estão no registro da pasta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Began (UTC)</source>
        <translation>Início (UTC)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>New posts</source>
        <translation>Publicações novas</translation>
    </message>
    <message>
        <source>Passed over</source>
        <translation>Ignoradas</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Como terminou</translation>
    </message>
    <message>
        <source>Posts from</source>
        <translation>Origem das publicações</translation>
    </message>
    <message>
        <source>none</source>
        <comment>a run&apos;s options when it had none</comment>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>the service&apos;s listing</source>
        <comment>where a run&apos;s posts came from</comment>
        <translation>a listagem do serviço</translation>
    </message>
    <message>
        <source>The contact sheet shows the first %1 posts of %2, as many as a page a browser can open holds; the spreadsheet lists them all.</source>
        <translation>A folha de contatos mostra as primeiras %1 publicações de %2, o máximo que cabe em uma página que o navegador consegue abrir; a planilha lista todas.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln caption is cut here to their first %1 bytes, so that the page stays small enough to open quickly; the caption filter searches those, and the spreadsheet has every caption whole.</source>
        <extracomment>Said of exactly one caption.</extracomment>
        <translation>
            <numerusform>%Ln legenda está cortada aqui nos primeiros %1 bytes, para que a página continue pequena o bastante para abrir rapidamente; o filtro de legenda pesquisa nesse trecho, e a planilha tem todas as legendas completas.</numerusform>
            <numerusform>%Ln legendas estão cortadas aqui nos primeiros %1 bytes, para que a página continue pequena o bastante para abrir rapidamente; o filtro de legenda pesquisa nesses trechos, e a planilha tem todas as legendas completas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln captions are cut here to their first %1 bytes, so that the page stays small enough to open quickly; the caption filter searches those, and the spreadsheet has every caption whole.</source>
        <translation>
            <numerusform>%Ln legenda está cortada aqui nos primeiros %1 bytes, para que a página continue pequena o bastante para abrir rapidamente; o filtro de legenda pesquisa nesse trecho, e a planilha tem todas as legendas completas.</numerusform>
            <numerusform>%Ln legendas estão cortadas aqui nos primeiros %1 bytes, para que a página continue pequena o bastante para abrir rapidamente; o filtro de legenda pesquisa nesses trechos, e a planilha tem todas as legendas completas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Contact sheet</source>
        <translation>Folha de contatos</translation>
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
        <translation>todos</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>imagens</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>vídeos</translation>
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
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <comment>the last day a filter lets through</comment>
        <translation>Até</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>the filters</comment>
        <translation>Limpar</translation>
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
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Arrow keys left and right, or Page Up and Page Down, turn the pages.</source>
        <translation>As teclas de seta para a esquerda e para a direita, ou Page Up e Page Down, mudam de página.</translation>
    </message>
    <message>
        <source>Not in the folder</source>
        <comment>a tile whose file is no longer in the folder</comment>
        <translation>Não está na pasta</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Reproduzir vídeo</translation>
    </message>
    <message>
        <source>Play %1</source>
        <comment>the play button&apos;s label for a screen reader; %1 the video&apos;s file name</comment>
        <translation>Reproduzir %1</translation>
    </message>
    <message>
        <source>(no owner)</source>
        <translation>(sem autor)</translation>
    </message>
    <message>
        <source>from a browser capture</source>
        <comment>where a post came from</comment>
        <translation>de uma captura do navegador</translation>
    </message>
    <message>
        <source>listed by the service</source>
        <comment>where a post came from</comment>
        <translation>listada pelo serviço</translation>
    </message>
    <message>
        <source>file</source>
        <comment>a tile&apos;s link to its file</comment>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>post</source>
        <comment>a tile&apos;s link to its post on the service</comment>
        <translation>publicação</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>your time: %1</source>
        <comment>a time in the reader&apos;s own time zone, beside the UTC one</comment>
        <translation>seu horário: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) shown of %1</source>
        <translation>
            <numerusform>%Ln arquivo exibido de %1</numerusform>
            <numerusform>%Ln arquivos exibidos de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1 — Tagharvest report</source>
        <comment>the page&apos;s title; %1 the hashtag</comment>
        <translation>#%1 — relatório do Tagharvest</translation>
    </message>
    <message>
        <source>Written %1 from the folder&apos;s record.</source>
        <comment>%1 the time it was written</comment>
        <translation>Gerado em %1 a partir do registro da pasta.</translation>
    </message>
    <message>
        <source>Posts per day</source>
        <translation>Publicações por dia</translation>
    </message>
    <message>
        <source>Hashtags that come with #%1</source>
        <translation>Hashtags que aparecem com #%1</translation>
    </message>
    <message>
        <source>Owners who post most</source>
        <translation>Autores que mais publicam</translation>
    </message>
    <message>
        <source>Files that are the same file</source>
        <translation>Arquivos idênticos</translation>
    </message>
    <message>
        <source>Posts whose files are no longer in the folder</source>
        <translation>Publicações cujos arquivos não estão mais na pasta</translation>
    </message>
</context>
<context>
    <name>run_context</name>
    <message>
        <source>found #%1</source>
        <extracomment>A progress line: the service knows the hashtag %1.</extracomment>
        <translation>#%1 encontrada</translation>
    </message>
    <message>
        <source>post %1: %2</source>
        <extracomment>A progress line: %1 is the post&apos;s number in the run, %2 its code.</extracomment>
        <translation>publicação %1: %2</translation>
    </message>
    <message>
        <source>post %1 of %2: %3</source>
        <extracomment>A progress line: post %1 of at most %2 is taken; %3 is its code.</extracomment>
        <translation>publicação %1 de %2: %3</translation>
    </message>
    <message>
        <source>%1: waiting %2 s</source>
        <extracomment>A progress line: %1 says why the run waits, %2 how many seconds.</extracomment>
        <translation>%1: aguardando %2 s</translation>
    </message>
</context>
<context>
    <name>scheduler</name>
    <message>
        <source>The service address holds a user name or password; Tagharvest never signs in, so give the address without them.</source>
        <translation>O endereço do serviço contém um nome de usuário ou uma senha; o Tagharvest nunca faz login, então informe o endereço sem eles.</translation>
    </message>
    <message>
        <source>The service address &quot;%1&quot; is not an http or https address.</source>
        <extracomment>%1 is the address that was given.</extracomment>
        <translation>O endereço do serviço &quot;%1&quot; não é um endereço http ou https.</translation>
    </message>
    <message>
        <source>Pausing between requests, as a person would</source>
        <translation>Pausa entre as solicitações, como uma pessoa faria</translation>
    </message>
</context>
<context>
    <name>scrape</name>
    <message>
        <source>The download limit cannot be negative; type 0 or more.</source>
        <translation>O limite de downloads não pode ser negativo; digite 0 ou mais.</translation>
    </message>
    <message numerus="yes">
        <source>Going on where the last run stopped, passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>Continuando de onde a última execução parou, ignorando %n publicação já coletada.</numerusform>
            <numerusform>Continuando de onde a última execução parou, ignorando %n publicações já coletadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The service no longer takes the place where the last run stopped, so the listing starts from the top, passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>O serviço não aceita mais o ponto onde a última execução parou, por isso a listagem recomeça do início, ignorando %n publicação já coletada.</numerusform>
            <numerusform>O serviço não aceita mais o ponto onde a última execução parou, por isso a listagem recomeça do início, ignorando %n publicações já coletadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The last run stopped under other settings (service address, kind or days), so the listing starts from the top, passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>A última execução parou com outras configurações (endereço do serviço, tipo ou dias), por isso a listagem recomeça do início, ignorando %n publicação já coletada.</numerusform>
            <numerusform>A última execução parou com outras configurações (endereço do serviço, tipo ou dias), por isso a listagem recomeça do início, ignorando %n publicações já coletadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only new posts: passing over the %n post(s) already collected.</source>
        <translation>
            <numerusform>Somente publicações novas: ignorando %n publicação já coletada.</numerusform>
            <numerusform>Somente publicações novas: ignorando %n publicações já coletadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The capture %1 ends in the middle, as if its saving was cut short: the %n entries that were whole were read.</source>
        <extracomment>%1 is a file; %n the entries of the capture that were read whole.</extracomment>
        <translation>
            <numerusform>A captura %1 termina no meio, como se o salvamento tivesse sido interrompido: foi lida %n entrada completa.</numerusform>
            <numerusform>A captura %1 termina no meio, como se o salvamento tivesse sido interrompido: foram lidas as %n entradas completas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The capture holds %n post(s).</source>
        <translation>
            <numerusform>A captura contém %n publicação.</numerusform>
            <numerusform>A captura contém %n publicações.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The captures hold %n post(s) in all.</source>
        <translation>
            <numerusform>As capturas contêm %n publicação no total.</numerusform>
            <numerusform>As capturas contêm %n publicações no total.</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture %1 holds the service&apos;s sign-in or checkpoint page and no answer with posts: the browser was not showing the hashtag. Open the hashtag&apos;s page in your browser, scroll through it, then save the capture again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>A captura %1 contém a página de login ou de verificação de segurança do serviço e nenhuma resposta com publicações: o navegador não estava mostrando a hashtag. Abra a página da hashtag no navegador, role a página até o fim e salve a captura novamente.</translation>
    </message>
    <message>
        <source>The browser did not keep the bodies of the service&apos;s answers in %1: Chrome and Edge keep about 200 MB of them and drop the oldest, and Firefox cuts each at 1 MB unless devtools.netmonitor.responseBodyLimit is raised. Save a shorter capture (in Firefox, raise the limit first) and import it.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>O navegador não guardou o conteúdo das respostas do serviço em %1: o Chrome e o Edge guardam cerca de 200 MB delas e descartam as mais antigas, e o Firefox corta cada uma em 1 MB, a menos que devtools.netmonitor.responseBodyLimit seja aumentado. Salve uma captura mais curta (no Firefox, aumente o limite antes) e importe-a.</translation>
    </message>
    <message>
        <source>The capture %1 holds no answer of the service: it was saved from another tab, or the developer tools were opened after the page. Open the developer tools first, then the hashtag&apos;s page, scroll, and save the capture again.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>A captura %1 não contém nenhuma resposta do serviço: ela foi salva a partir de outra guia, ou as ferramentas do desenvolvedor foram abertas depois da página. Abra primeiro as ferramentas do desenvolvedor, depois a página da hashtag, role a página e salve a captura novamente.</translation>
    </message>
    <message numerus="yes">
        <source>The capture %1 holds %n answers of the service (%2) but no post in them: the service may have changed the form of its answers. The log names every answer seen; please report them.</source>
        <extracomment>%1 is a file; %2 the addresses of the first answers, as the service names them.</extracomment>
        <translation>
            <numerusform>A captura %1 contém %n resposta do serviço (%2), mas nenhuma publicação nela: o serviço pode ter mudado o formato das respostas. O log cita cada resposta vista; por favor, comunique-as aos desenvolvedores.</numerusform>
            <numerusform>A captura %1 contém %n respostas do serviço (%2), mas nenhuma publicação nelas: o serviço pode ter mudado o formato das respostas. O log cita cada resposta vista; por favor, comunique-as aos desenvolvedores.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n post in the capture does not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of one post; the sentence for more has its own text.</extracomment>
        <translation>
            <numerusform>%n publicação da captura não tem #%1 na legenda; a opção &quot;qualquer legenda&quot; (--any-caption) também a inclui.</numerusform>
            <numerusform>%n publicações da captura não têm #%1 na legenda; a opção &quot;qualquer legenda&quot; (--any-caption) também as inclui.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n posts in the capture do not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of more than one post.</extracomment>
        <translation>
            <numerusform>%n publicação da captura não tem #%1 na legenda; a opção &quot;qualquer legenda&quot; (--any-caption) também a inclui.</numerusform>
            <numerusform>%n publicações da captura não têm #%1 na legenda; a opção &quot;qualquer legenda&quot; (--any-caption) também as inclui.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n post in the captures does not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of one post; the sentence for more has its own text.</extracomment>
        <translation>
            <numerusform>%n publicação das capturas não tem #%1 na legenda; a opção &quot;qualquer legenda&quot; (--any-caption) também a inclui.</numerusform>
            <numerusform>%n publicações das capturas não têm #%1 na legenda; a opção &quot;qualquer legenda&quot; (--any-caption) também as inclui.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n posts in the captures do not carry #%1 in the caption; the option &quot;any caption&quot; (--any-caption) takes them too.</source>
        <extracomment>%1 is the hashtag. Said of more than one post.</extracomment>
        <translation>
            <numerusform>%n publicação das capturas não tem #%1 na legenda; a opção &quot;qualquer legenda&quot; (--any-caption) também a inclui.</numerusform>
            <numerusform>%n publicações das capturas não têm #%1 na legenda; a opção &quot;qualquer legenda&quot; (--any-caption) também as inclui.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not saved: %n file(s) whose addresses had expired, and their posts. Save a fresh capture in your browser and import it right after.</source>
        <translation>
            <numerusform>Não salvos: %n arquivo cujo endereço havia expirado e a respectiva publicação. Salve uma nova captura no navegador e importe-a logo em seguida.</numerusform>
            <numerusform>Não salvos: %n arquivos cujos endereços haviam expirado e as respectivas publicações. Salve uma nova captura no navegador e importe-a logo em seguida.</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture %1 holds your browser&apos;s cookies, which can sign in as you: Tagharvest read none of them. Delete the file now that it is imported.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>A captura %1 contém os cookies do seu navegador, que podem fazer login como você: o Tagharvest não leu nenhum deles. Exclua o arquivo agora que ele foi importado.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking: the last %n post(s) of the listing were all outside the dates from %1 to %2.</source>
        <extracomment>%1 and %2 are days, such as 2026-01-31.</extracomment>
        <translation>
            <numerusform>Busca encerrada: a última %n publicação da listagem estava fora das datas de %1 a %2.</numerusform>
            <numerusform>Busca encerrada: as últimas %n publicações da listagem estavam todas fora das datas de %1 a %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking: the last %n post(s) of the listing were all outside the dates from %1.</source>
        <extracomment>%1 is a day, such as 2026-01-31.</extracomment>
        <translation>
            <numerusform>Busca encerrada: a última %n publicação da listagem estava fora das datas a partir de %1.</numerusform>
            <numerusform>Busca encerrada: as últimas %n publicações da listagem estavam todas fora das datas a partir de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking: the last %n post(s) of the listing were all outside the dates until %1.</source>
        <extracomment>%1 is a day, such as 2026-01-31.</extracomment>
        <translation>
            <numerusform>Busca encerrada: a última %n publicação da listagem estava fora das datas até %1.</numerusform>
            <numerusform>Busca encerrada: as últimas %n publicações da listagem estavam todas fora das datas até %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every media address of the posts to take had expired (%n file(s)): the service signs its addresses for some days, videos for less. Save a fresh capture in your browser and import it right after.</source>
        <translation>
            <numerusform>Todos os endereços de mídia das publicações a coletar haviam expirado (%n arquivo): o serviço assina os endereços por alguns dias, os de vídeos por menos tempo. Salve uma nova captura no navegador e importe-a logo em seguida.</numerusform>
            <numerusform>Todos os endereços de mídia das publicações a coletar haviam expirado (%n arquivos): o serviço assina os endereços por alguns dias, os de vídeos por menos tempo. Salve uma nova captura no navegador e importe-a logo em seguida.</numerusform>
        </translation>
    </message>
    <message>
        <source>only new posts</source>
        <translation>somente publicações novas</translation>
    </message>
    <message>
        <source>only pictures</source>
        <translation>somente imagens</translation>
    </message>
    <message>
        <source>only videos</source>
        <translation>somente vídeos</translation>
    </message>
    <message>
        <source>also CSV and JSON</source>
        <translation>também CSV e JSON</translation>
    </message>
    <message>
        <source>also CSV</source>
        <translation>também CSV</translation>
    </message>
    <message>
        <source>also JSON</source>
        <translation>também JSON</translation>
    </message>
    <message>
        <source>no report page</source>
        <translation>sem página de relatório</translation>
    </message>
    <message>
        <source>any caption</source>
        <translation>qualquer legenda</translation>
    </message>
</context>
<context>
    <name>service_answers</name>
    <message>
        <source>The service answered in a form Tagharvest does not understand (%1).</source>
        <extracomment>%1 is what was wrong in the answer, in English: a detail for whoever reads the answer&apos;s fields.</extracomment>
        <translation>O serviço respondeu em um formato que o Tagharvest não entende (%1).</translation>
    </message>
    <message>
        <source>The service sent the multi-media post %1 without its &quot;%2&quot; field.</source>
        <extracomment>%1 is a post&apos;s code; %2 the name of a field of the service&apos;s answer.</extracomment>
        <translation>O serviço enviou a publicação multimídia %1 sem o campo &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The service sent the multi-media post %1 with a malformed list of items.</source>
        <extracomment>%1 is a post&apos;s code.</extracomment>
        <translation>O serviço enviou a publicação multimídia %1 com uma lista de itens malformada.</translation>
    </message>
    <message numerus="yes">
        <source>The service sent the multi-media post %1 with %n item(s), more than any post of the service holds (%2).</source>
        <extracomment>%1 is a post&apos;s code; %2 the most items a post of the service holds.</extracomment>
        <translation>
            <numerusform>O serviço enviou a publicação multimídia %1 com %n item, mais do que qualquer publicação do serviço contém (%2).</numerusform>
            <numerusform>O serviço enviou a publicação multimídia %1 com %n itens, mais do que qualquer publicação do serviço contém (%2).</numerusform>
        </translation>
    </message>
    <message>
        <source>The service sent the multi-media post %1 with a malformed address.</source>
        <extracomment>%1 is a post&apos;s code.</extracomment>
        <translation>O serviço enviou a publicação multimídia %1 com um endereço malformado.</translation>
    </message>
</context>
<context>
    <name>sheet_and_report</name>
    <message>
        <source>This run&apos;s files are saved in %1, but the spreadsheet there was not replaced, so they are not listed in it. A later run for the same hashtag lists them.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Os arquivos desta execução foram salvos em %1, mas a planilha de lá não foi substituída, por isso eles não estão listados nela. Uma próxima execução da mesma hashtag os listará.</translation>
    </message>
</context>
<context>
    <name>spreadsheet</name>
    <message>
        <source>Could not write the spreadsheet %1: %2</source>
        <extracomment>%1 is a file; %2 the spreadsheet library&apos;s own words for the failure, in English.</extracomment>
        <translation>Não foi possível gravar a planilha %1: %2</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: the folder %2 does not exist.</source>
        <extracomment>%1 is a file; %2 the folder it goes in.</extracomment>
        <translation>Não foi possível gravar a planilha %1: a pasta %2 não existe.</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: the file could not be created.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Não foi possível gravar a planilha %1: o arquivo não pôde ser criado.</translation>
    </message>
    <message>
        <source>Could not write the spreadsheet %1: the worksheet could not be created.</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>Não foi possível gravar a planilha %1: a aba de dados não pôde ser criada.</translation>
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
        <translation>Limite de downloads</translation>
    </message>
    <message>
        <source>Number of images to download</source>
        <translation>Número de imagens a baixar</translation>
    </message>
    <message>
        <source>Hashtag Term To Search</source>
        <translation>Hashtag a pesquisar</translation>
    </message>
    <message>
        <source>Do not include the #</source>
        <translation>Não inclua o #</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>Collects the posts of the hashtag, up to the download limit</source>
        <translation>Coleta as publicações da hashtag, até o limite de downloads</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Treinamento</translation>
    </message>
    <message>
        <source>Opens the training page in your web browser</source>
        <translation>Abre a página de treinamento no seu navegador</translation>
    </message>
    <message>
        <source>Options…</source>
        <translation>Opções…</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Only new posts, pictures or videos, a range of days, CSV and JSON files</source>
        <translation>Somente publicações novas, imagens ou vídeos, um intervalo de dias, arquivos CSV e JSON</translation>
    </message>
    <message>
        <source>Import browser capture…</source>
        <translation>Importar captura do navegador…</translation>
    </message>
    <message>
        <source>Import browser capture</source>
        <translation>Importar captura do navegador</translation>
    </message>
    <message>
        <source>Collects the hashtag from what your own browser received, saved as a HAR file; you can also drop the file on this window</source>
        <translation>Coleta a hashtag a partir do que o seu navegador recebeu, salvo como arquivo HAR; você também pode arrastar o arquivo para esta janela</translation>
    </message>
    <message>
        <source>Options set</source>
        <translation>Opções ativas</translation>
    </message>
    <message>
        <source>Browser captures (*.har);;All files (*)</source>
        <translation>Capturas do navegador (*.har);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>

The details of this run are in the log %1.</source>
        <translation>

Os detalhes desta execução estão no log %1.</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Abrir relatório</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>

Close the spreadsheet in the other program, then press Retry. Cancel keeps the earlier spreadsheet; this run&apos;s files stay saved.</source>
        <translation>

Feche a planilha no outro programa e clique em Repetir. Cancelar mantém a planilha anterior; os arquivos desta execução continuam salvos.</translation>
    </message>
</context>
<context>
    <name>tagharvest::options_dialog</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Only posts that this hashtag&apos;s folder does not hold yet</source>
        <translation>Somente publicações que a pasta desta hashtag ainda não contém</translation>
    </message>
    <message>
        <source>Goes on where the last such run was stopped, and lists the whole collection in the spreadsheet</source>
        <translation>Continua de onde a última execução desse tipo parou e lista a coleção inteira na planilha</translation>
    </message>
    <message>
        <source>Pictures and videos</source>
        <translation>Imagens e vídeos</translation>
    </message>
    <message>
        <source>Only pictures</source>
        <translation>Somente imagens</translation>
    </message>
    <message>
        <source>Only videos</source>
        <translation>Somente vídeos</translation>
    </message>
    <message>
        <source>A post of several items counts when all its items are of that kind</source>
        <translation>Uma publicação com vários itens só conta quando todos os itens são desse tipo</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>A CSV file for Excel (instagram_data.csv)</source>
        <translation>Um arquivo CSV para o Excel (instagram_data.csv)</translation>
    </message>
    <message>
        <source>A JSON file for scripts (instagram_data.json)</source>
        <translation>Um arquivo JSON para scripts (instagram_data.json)</translation>
    </message>
    <message>
        <source>A report page to open in a browser (tagharvest-report.html)</source>
        <translation>Uma página de relatório para abrir no navegador (tagharvest-report.html)</translation>
    </message>
    <message>
        <source>Also posts whose caption does not carry the hashtag</source>
        <translation>Também publicações cuja legenda não contém a hashtag</translation>
    </message>
    <message>
        <source>A browser capture holds whatever the page showed; without this, an import takes only the posts whose caption carries the hashtag</source>
        <translation>Uma captura do navegador contém tudo o que a página mostrou; sem esta opção, uma importação inclui somente as publicações cuja legenda contém a hashtag</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Days (UTC):</source>
        <translation>Dias (UTC):</translation>
    </message>
    <message>
        <source>Also write:</source>
        <translation>Gravar também:</translation>
    </message>
    <message>
        <source>Imports:</source>
        <translation>Importações:</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Tagharvest speaks the chosen language from its next start.</source>
        <translation>O Tagharvest usará o idioma escolhido a partir da próxima inicialização.</translation>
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
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stops the run, keeping the posts saved so far</source>
        <translation>Interrompe a execução, mantendo as publicações salvas até agora</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>Parando</translation>
    </message>
    <message>
        <source>Saving posts</source>
        <translation>Salvando publicações</translation>
    </message>
    <message>
        <source>Saved %1 of at most %2 posts</source>
        <translation>%1 de no máximo %2 publicações salvas</translation>
    </message>
    <message>
        <source>Saved %1 posts</source>
        <translation>%1 publicações salvas</translation>
    </message>
    <message>
        <source>Spreadsheet written</source>
        <translation>Planilha gravada</translation>
    </message>
    <message>
        <source>Looking up #%1</source>
        <translation>Procurando #%1</translation>
    </message>
    <message>
        <source>Found #%1</source>
        <translation>#%1 encontrada</translation>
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
        <translation>Não há coleção de #%1 para verificar em %2: a pasta dela não contém nenhum registro. Inicie a verificação no mesmo local onde aquela execução foi iniciada.</translation>
    </message>
    <message>
        <source>changed: %1</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>alterado: %1</translation>
    </message>
    <message>
        <source>missing: %1</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>ausente: %1</translation>
    </message>
    <message>
        <source>not in the record: %1</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>fora do registro: %1</translation>
    </message>
    <message>
        <source>checksum unreadable: %1 (the record holds something else in its place, so it cannot be shown to be as collected)</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>soma de verificação ilegível: %1 (o registro contém outra coisa no lugar dela, por isso não é possível comprovar que o arquivo está como foi coletado)</translation>
    </message>
    <message numerus="yes">
        <source>%n file has no checksum in the record (saved before Tagharvest kept checksums, or found whole in the folder); only whether they are there was checked.</source>
        <extracomment>Said of one file; the sentence for more has its own text.</extracomment>
        <translation>
            <numerusform>%n arquivo não tem soma de verificação no registro (salvo antes de o Tagharvest guardar somas de verificação, ou encontrado completo na pasta); verificou-se apenas se ele está presente.</numerusform>
            <numerusform>%n arquivos não têm soma de verificação no registro (salvos antes de o Tagharvest guardar somas de verificação, ou encontrados completos na pasta); verificou-se apenas se eles estão presentes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files have no checksum in the record (saved before Tagharvest kept checksums, or found whole in the folder); only whether they are there was checked.</source>
        <extracomment>Said of more than one file.</extracomment>
        <translation>
            <numerusform>%n arquivo não tem soma de verificação no registro (salvo antes de o Tagharvest guardar somas de verificação, ou encontrado completo na pasta); verificou-se apenas se ele está presente.</numerusform>
            <numerusform>%n arquivos não têm soma de verificação no registro (salvos antes de o Tagharvest guardar somas de verificação, ou encontrados completos na pasta); verificou-se apenas se eles estão presentes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>#%1: %n file(s) as collected, in %2.</source>
        <extracomment>%1 is the hashtag; %2 its folder.</extracomment>
        <translation>
            <numerusform>#%1: %n arquivo tal como foi coletado, em %2.</numerusform>
            <numerusform>#%1: %n arquivos tal como foram coletados, em %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1 does not match its record in %2: %3 changed, %4 missing, %5 not in the record.</source>
        <extracomment>%1 is the hashtag; %2 its folder; %3, %4 and %5 numbers of files.</extracomment>
        <translation>#%1 não corresponde ao seu registro em %2: %3 alterados, %4 ausentes, %5 fora do registro.</translation>
    </message>
    <message>
        <source>#%1 does not match its record in %2: %3 changed, %4 missing, %5 not in the record, %6 with a checksum unreadable.</source>
        <extracomment>%1 is the hashtag; %2 its folder; %3 to %6 numbers of files.</extracomment>
        <translation>#%1 não corresponde ao seu registro em %2: %3 alterados, %4 ausentes, %5 fora do registro, %6 com soma de verificação ilegível.</translation>
    </message>
</context>
</TS>
