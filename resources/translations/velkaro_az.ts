<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="az">
<context>
    <name>Db</name>
    <message>
        <source>Unable to start transaction</source>
        <translation>Əməliyyat başladıla bilmədi</translation>
    </message>
    <message>
        <source>An error occurred while starting the transaction: </source>
        <translation>Əməliyyat başladılarkən xəta baş verdi: </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Xəta</translation>
    </message>
    <message>
        <source>Couldn't connect to database.
%1
Try again?</source>
        <translation>Verilənlər bazasına qoşulmaq mümkün olmadı.
%1
Yenidən cəhd edilsin?</translation>
    </message>
    <message>
        <source>Unable to open database</source>
        <translation>Verilənlər bazası açıla bilmədi</translation>
    </message>
    <message>
        <source>An error occurred while opening the connection: </source>
        <translation>Bağlantı açılarkən xəta baş verdi: </translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA exec error</source>
        <translation>Write Ahead Log rejimi aktivləşdirilə bilmədi. PRAGMA icra xətası</translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA fetch error</source>
        <translation>Write Ahead Log rejimi aktivləşdirilə bilmədi. PRAGMA oxuma xətası</translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA read error</source>
        <translation>Write Ahead Log rejimi aktivləşdirilə bilmədi. PRAGMA dəyər xətası</translation>
    </message>
</context>
<context>
    <name>Devices</name>
    <message>
        <source>Default / Defined</source>
        <translation>Standart / Təyin edilmiş</translation>
    </message>
</context>
<context>
    <name>FrmPrintDocument</name>
    <message>
        <source>Yazdır</source>
        <translation>Çap et</translation>
    </message>
    <message>
        <source>Çıktı hazırlanıyor...</source>
        <translation>Çap hazırlanır...</translation>
    </message>
    <message>
        <source>! Lütfen yazıcıya kağıt yerleştirin !</source>
        <translation>! Zəhmət olmasa printerə kağız qoyun !</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>Oldu</translation>
    </message>
    <message>
        <source>Connecting to printer (%1)</source>
        <translation>Printerə qoşulur (%1)</translation>
    </message>
    <message>
        <source>Bağlantı Kurulamadı</source>
        <translation>Bağlantı qurula bilmədi</translation>
    </message>
    <message>
        <source>Preparing Lines...</source>
        <translation>Sətirlər hazırlanır...</translation>
    </message>
    <message>
        <source>Bitti!</source>
        <translation>Bitdi!</translation>
    </message>
    <message>
        <source>%1. sayfa yazdırılıyor. (Toplam:%2)</source>
        <translation>%1. səhifə çap edilir. (Cəmi:%2)</translation>
    </message>
    <message>
        <source>%1. sayfa gönderildi. Yazılması bekleniyor!</source>
        <translation>%1. səhifə göndərildi. Çapı gözlənilir!</translation>
    </message>
</context>
<context>
    <name>IPort</name>
    <message>
        <source>Can't open %1, error code %2</source>
        <translation>%1 açıla bilmədi, xəta kodu %2</translation>
    </message>
</context>
<context>
    <name>RPBaseSql</name>
    <message>
        <source>Product %1 skipped: %2</source>
        <translation>Məhsul %1 buraxıldı: %2</translation>
    </message>
    <message>
        <source>Product %1 exists on this terminal; the terminal's record is kept</source>
        <translation>Məhsul %1 bu terminalda var; terminaldakı qeyd saxlanıldı</translation>
    </message>
    <message>
        <source>Product %1 is listed more than once; the first record (%2) is kept</source>
        <translation>Məhsul %1 bir neçə dəfə siyahıdadır; ilk qeyd (%2) saxlanıldı</translation>
    </message>
    <message>
        <source>no product code</source>
        <translation>məhsul kodu yoxdur</translation>
    </message>
    <message>
        <source>product code longer than %1 characters</source>
        <translation>məhsul kodu %1 simvoldan uzundur</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>adı yoxdur</translation>
    </message>
    <message>
        <source>negative price</source>
        <translation>mənfi qiymət</translation>
    </message>
    <message>
        <source>VAT rate %1 outside 0-100</source>
        <translation>ƏDV dərəcəsi %1, 0-100 aralığından kənardadır</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Update</source>
        <translation>Yeniləmə</translation>
    </message>
</context>
</TS>