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
    <message>
        <source>Uygulamanın güncelleştirilmiş sürümü %1 bulundu.
Güncelleştirme yapılsın mı?
Mevcut Sürüm %2</source>
        <translation>Tətbiqin yenilənmiş %1 versiyası tapıldı.
Yeniləmə edilsin?
Cari versiya %2</translation>
    </message>
    <message>
        <source>Uygulamanın güncelleştirilmiş (KRİTİK) sürümü %1 bulundu.
Güncelleştirme MUTLAKA yapılmalı.
Şimdi yapılsın mı?
Mevcut Sürüm %2</source>
        <translation>Tətbiqin yenilənmiş (KRİTİK) %1 versiyası tapıldı.
Yeniləmə MÜTLƏQ edilməlidir.
İndi edilsin?
Cari versiya %2</translation>
    </message>
</context>
</TS>