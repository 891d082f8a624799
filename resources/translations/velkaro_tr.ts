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
    <name>DlgQuestion</name>
    <message>
        <source>Onay</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>[Silme] tuşu Tamam</source>
        <translation>[Silme] tuşu Tamam</translation>
    </message>
    <message>
        <source>[İptal] tuşu Vazgeç, [Enter] tuşu Tamam</source>
        <translation>[İptal] tuşu Vazgeç, [Enter] tuşu Tamam</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Login</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>User Id</source>
        <translation>Kullanıcı Kodu</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>ver:%1</source>
        <translation>sür:%1</translation>
    </message>
    <message>
        <source>Veritabanı açık değil</source>
        <translation>Veritabanı açık değil</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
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
</context>
<context>
    <name>VkGMaps</name>
    <message>
        <source>Harita servisi ayarlanmamış</source>
        <translation>Harita servisi ayarlanmamış</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>Harita alınamadı: zaman aşımı</source>
        <translation>Harita alınamadı: zaman aşımı</translation>
    </message>
    <message>
        <source>Harita alınamadı: resim okunamadı</source>
        <translation>Harita alınamadı: resim okunamadı</translation>
    </message>
</context>
<context>
    <name>VkNumericEntry</name>
    <message>
        <source>Multiplier</source>
        <translation>Çarpan</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cash In</source>
        <translation>Kasa Giriş</translation>
    </message>
    <message>
        <source>Cash Out</source>
        <translation>Kasa Çıkış</translation>
    </message>
    <message>
        <source>PLU Add</source>
        <translation>PLU Ekle</translation>
    </message>
    <message>
        <source>PLU Remove</source>
        <translation>PLU Çıkar</translation>
    </message>
    <message>
        <source>Entered Value is out of range</source>
        <translation>Girilen değer aralık dışında</translation>
    </message>
</context>
<context>
    <name>VkSidebar</name>
    <message>
        <source>Satış</source>
        <translation>Satış</translation>
    </message>
    <message>
        <source>Kasa Giriş</source>
        <translation>Kasa Giriş</translation>
    </message>
    <message>
        <source>Kasa Çıkış</source>
        <translation>Kasa Çıkış</translation>
    </message>
    <message>
        <source>Fiş Kopyası</source>
        <translation>Fiş Kopyası</translation>
    </message>
    <message>
        <source>Rapor</source>
        <translation>Rapor</translation>
    </message>
    <message>
        <source>Kasiyer</source>
        <translation>Kasiyer</translation>
    </message>
    <message>
        <source>Z Raporu</source>
        <translation>Z Raporu</translation>
    </message>
    <message>
        <source>Stok</source>
        <translation>Stok</translation>
    </message>
    <message>
        <source>Stok Kartları</source>
        <translation>Stok Kartları</translation>
    </message>
    <message>
        <source>Ayarlar</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Veritabanı</source>
        <translation>Veritabanı</translation>
    </message>
    <message>
        <source>Arka Ofis</source>
        <translation>Arka Ofis</translation>
    </message>
    <message>
        <source>Bağlı Aygıtlar</source>
        <translation>Bağlı Aygıtlar</translation>
    </message>
    <message>
        <source>Cari</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Cari Kartları</source>
        <translation>Cari Kartları</translation>
    </message>
    <message>
        <source>Tercihler</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
</context>
</TS>