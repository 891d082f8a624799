<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="tr">
<context>
    <name>Db</name>
    <message>
        <source>Unable to start transaction</source>
        <translation>İşlem başlatılamadı</translation>
    </message>
    <message>
        <source>An error occurred while starting the transaction: </source>
        <translation>İşlem başlatılırken bir hata oluştu: </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Couldn't connect to database.
%1
Try again?</source>
        <translation>Veritabanına bağlanılamadı.
%1
Tekrar denensin mi?</translation>
    </message>
    <message>
        <source>Unable to open database</source>
        <translation>Veritabanı açılamadı</translation>
    </message>
    <message>
        <source>An error occurred while opening the connection: </source>
        <translation>Bağlantı açılırken bir hata oluştu: </translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA exec error</source>
        <translation>Write Ahead Log kipi etkinleştirilemedi. PRAGMA çalıştırma hatası</translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA fetch error</source>
        <translation>Write Ahead Log kipi etkinleştirilemedi. PRAGMA okuma hatası</translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA read error</source>
        <translation>Write Ahead Log kipi etkinleştirilemedi. PRAGMA değer hatası</translation>
    </message>
</context>
<context>
    <name>RPBaseSql</name>
    <message>
        <source>Product %1 skipped: %2</source>
        <translation>Ürün %1 atlandı: %2</translation>
    </message>
    <message>
        <source>Product %1 exists on this terminal; the terminal's record is kept</source>
        <translation>Ürün %1 bu terminalde tanımlı; terminaldeki kayıt korundu</translation>
    </message>
    <message>
        <source>Product %1 is listed more than once; the first record (%2) is kept</source>
        <translation>Ürün %1 birden fazla kez listelenmiş; ilk kayıt (%2) korundu</translation>
    </message>
    <message>
        <source>no product code</source>
        <translation>ürün kodu yok</translation>
    </message>
    <message>
        <source>product code longer than %1 characters</source>
        <translation>ürün kodu %1 karakterden uzun</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>adı yok</translation>
    </message>
    <message>
        <source>negative price</source>
        <translation>eksi fiyat</translation>
    </message>
    <message>
        <source>VAT rate %1 outside 0-100</source>
        <translation>KDV oranı %1, 0-100 aralığı dışında</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Update</source>
        <translation>Güncelleme</translation>
    </message>
    <message>
        <source>Uygulamanın güncelleştirilmiş sürümü %1 bulundu.
Güncelleştirme yapılsın mı?
Mevcut Sürüm %2</source>
        <translation>Uygulamanın güncelleştirilmiş sürümü %1 bulundu.
Güncelleştirme yapılsın mı?
Mevcut Sürüm %2</translation>
    </message>
    <message>
        <source>Uygulamanın güncelleştirilmiş (KRİTİK) sürümü %1 bulundu.
Güncelleştirme MUTLAKA yapılmalı.
Şimdi yapılsın mı?
Mevcut Sürüm %2</source>
        <translation>Uygulamanın güncelleştirilmiş (KRİTİK) sürümü %1 bulundu.
Güncelleştirme MUTLAKA yapılmalı.
Şimdi yapılsın mı?
Mevcut Sürüm %2</translation>
    </message>
</context>
</TS>