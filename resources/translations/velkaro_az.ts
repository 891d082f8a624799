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
    <name>DlgQuestion</name>
    <message>
        <source>Onay</source>
        <translation>Təsdiq</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>İmtina</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>Oldu</translation>
    </message>
    <message>
        <source>[Silme] tuşu Tamam</source>
        <translation>[Silmə] düyməsi Oldu</translation>
    </message>
    <message>
        <source>[İptal] tuşu Vazgeç, [Enter] tuşu Tamam</source>
        <translation>[Ləğv] düyməsi İmtina, [Enter] düyməsi Oldu</translation>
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
        <translation>İstifadəçi Kodu</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifrə</translation>
    </message>
    <message>
        <source>ver:%1</source>
        <translation>vers:%1</translation>
    </message>
    <message>
        <source>Veritabanı açık değil</source>
        <translation>Verilənlər bazası açıq deyil</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Error</source>
        <translation>Xəta</translation>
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
<context>
    <name>VkGMaps</name>
    <message>
        <source>Harita servisi ayarlanmamış</source>
        <translation>Xəritə xidməti qurulmayıb</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yüklənir...</translation>
    </message>
    <message>
        <source>Harita alınamadı: zaman aşımı</source>
        <translation>Xəritə alınmadı: vaxt bitdi</translation>
    </message>
    <message>
        <source>Harita alınamadı: resim okunamadı</source>
        <translation>Xəritə alınmadı: şəkil oxunmadı</translation>
    </message>
</context>
<context>
    <name>VkNumericEntry</name>
    <message>
        <source>Multiplier</source>
        <translation>Vurğu</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Təmizlə</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ləğv</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Oldu</translation>
    </message>
    <message>
        <source>Cash In</source>
        <translation>Kassaya Giriş</translation>
    </message>
    <message>
        <source>Cash Out</source>
        <translation>Kassadan Çıxış</translation>
    </message>
    <message>
        <source>PLU Add</source>
        <translation>PLU Əlavə et</translation>
    </message>
    <message>
        <source>PLU Remove</source>
        <translation>PLU Çıxar</translation>
    </message>
    <message>
        <source>Entered Value is out of range</source>
        <translation>Daxil edilən dəyər aralıqdan kənardır</translation>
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
        <translation>Kassaya Giriş</translation>
    </message>
    <message>
        <source>Kasa Çıkış</source>
        <translation>Kassadan Çıxış</translation>
    </message>
    <message>
        <source>Fiş Kopyası</source>
        <translation>Çek Surəti</translation>
    </message>
    <message>
        <source>Rapor</source>
        <translation>Hesabat</translation>
    </message>
    <message>
        <source>Kasiyer</source>
        <translation>Kassir</translation>
    </message>
    <message>
        <source>Z Raporu</source>
        <translation>Z Hesabatı</translation>
    </message>
    <message>
        <source>Stok</source>
        <translation>Anbar</translation>
    </message>
    <message>
        <source>Stok Kartları</source>
        <translation>Anbar Kartları</translation>
    </message>
    <message>
        <source>Ayarlar</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Veritabanı</source>
        <translation>Verilənlər bazası</translation>
    </message>
    <message>
        <source>Arka Ofis</source>
        <translation>Arxa Ofis</translation>
    </message>
    <message>
        <source>Bağlı Aygıtlar</source>
        <translation>Qoşulmuş Cihazlar</translation>
    </message>
    <message>
        <source>Cari</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Cari Kartları</source>
        <translation>Cari Kartlar</translation>
    </message>
    <message>
        <source>Tercihler</source>
        <translation>Seçimlər</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Bağla</translation>
    </message>
</context>
</TS>