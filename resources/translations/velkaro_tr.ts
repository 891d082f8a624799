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
    <name>MenuRecordCheck</name>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 metin değil</translation>
    </message>
    <message>
        <source>%1 is neither a text nor a number</source>
        <translation>%1 ne metin ne sayı</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 tam sayı değil</translation>
    </message>
    <message>
        <source>%1 is a number too long to be exact; it must be sent as text</source>
        <translation>%1 tam tutulamayacak kadar uzun bir sayı; metin olarak gönderilmeli</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 sayı değil</translation>
    </message>
    <message>
        <source>%1 out of range</source>
        <translation>%1 aralık dışında</translation>
    </message>
    <message>
        <source>%1 is not a list</source>
        <translation>%1 liste değil</translation>
    </message>
    <message>
        <source>Product %1 in %2 skipped: %3</source>
        <translation>%2 içindeki ürün %1 atlandı: %3</translation>
    </message>
    <message>
        <source>not a record</source>
        <translation>kayıt değil</translation>
    </message>
    <message>
        <source>product code</source>
        <translation>ürün kodu</translation>
    </message>
    <message>
        <source>name</source>
        <translation>ad</translation>
    </message>
    <message>
        <source>no product code</source>
        <translation>ürün kodu yok</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>adı yok</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>birim</translation>
    </message>
    <message>
        <source>unit count</source>
        <translation>birim sayısı</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>fiyat yok</translation>
    </message>
    <message>
        <source>price is not a number</source>
        <translation>fiyat sayı değil</translation>
    </message>
    <message>
        <source>negative price</source>
        <translation>eksi fiyat</translation>
    </message>
    <message>
        <source>price out of range</source>
        <translation>fiyat aralık dışında</translation>
    </message>
    <message>
        <source>no VAT rate</source>
        <translation>KDV oranı yok</translation>
    </message>
    <message>
        <source>VAT rate</source>
        <translation>KDV oranı</translation>
    </message>
    <message>
        <source>picture list</source>
        <translation>resim listesi</translation>
    </message>
    <message>
        <source>Category %1 skipped: %2</source>
        <translation>Kategori %1 atlandı: %2</translation>
    </message>
    <message>
        <source>code</source>
        <translation>kod</translation>
    </message>
    <message>
        <source>group list</source>
        <translation>grup listesi</translation>
    </message>
    <message>
        <source>Group %1 in category %2 skipped: %3</source>
        <translation>%2 kategorisindeki grup %1 atlandı: %3</translation>
    </message>
    <message>
        <source>product list</source>
        <translation>ürün listesi</translation>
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
    <message>
        <source>control characters in the product code</source>
        <translation>ürün kodunda kontrol karakterleri var</translation>
    </message>
    <message>
        <source>The back office sent no product that can be stored; the menu was left as it was</source>
        <translation>Arka ofis kaydedilebilecek hiçbir ürün göndermedi; menü olduğu gibi bırakıldı</translation>
    </message>
    <message>
        <source>Too many wrong passwords; try again in %1 s</source>
        <translation>Çok fazla yanlış şifre; %1 sn sonra tekrar deneyin</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Update</source>
        <translation>Güncelleme</translation>
    </message>
</context>
</TS>