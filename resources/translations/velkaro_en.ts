<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en">
<context>
    <name>Db</name>
    <message>
        <source>Unable to start transaction</source>
        <translation>Unable to start transaction</translation>
    </message>
    <message>
        <source>An error occurred while starting the transaction: </source>
        <translation>An error occurred while starting the transaction: </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Couldn't connect to database.
%1
Try again?</source>
        <translation>Couldn't connect to database.
%1
Try again?</translation>
    </message>
    <message>
        <source>Unable to open database</source>
        <translation>Unable to open database</translation>
    </message>
    <message>
        <source>An error occurred while opening the connection: </source>
        <translation>An error occurred while opening the connection: </translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA exec error</source>
        <translation>Unable to activate Write Ahead Log mode. PRAGMA exec error</translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA fetch error</source>
        <translation>Unable to activate Write Ahead Log mode. PRAGMA fetch error</translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA read error</source>
        <translation>Unable to activate Write Ahead Log mode. PRAGMA read error</translation>
    </message>
</context>
<context>
    <name>DlgQuestion</name>
    <message>
        <source>Onay</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>[Silme] tuşu Tamam</source>
        <translation>[Delete] key OK</translation>
    </message>
    <message>
        <source>[İptal] tuşu Vazgeç, [Enter] tuşu Tamam</source>
        <translation>[Cancel] key Cancel, [Enter] key OK</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>User Id</source>
        <translation>User Id</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>ver:%1</source>
        <translation>ver:%1</translation>
    </message>
    <message>
        <source>Veritabanı açık değil</source>
        <translation>The database is not open</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>RPBaseSql</name>
    <message>
        <source>Product %1 skipped: %2</source>
        <translation>Product %1 skipped: %2</translation>
    </message>
    <message>
        <source>Product %1 exists on this terminal; the terminal's record is kept</source>
        <translation>Product %1 exists on this terminal; the terminal's record is kept</translation>
    </message>
    <message>
        <source>Product %1 is listed more than once; the first record (%2) is kept</source>
        <translation>Product %1 is listed more than once; the first record (%2) is kept</translation>
    </message>
    <message>
        <source>no product code</source>
        <translation>no product code</translation>
    </message>
    <message>
        <source>product code longer than %1 characters</source>
        <translation>product code longer than %1 characters</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>no name</translation>
    </message>
    <message>
        <source>negative price</source>
        <translation>negative price</translation>
    </message>
    <message>
        <source>VAT rate %1 outside 0-100</source>
        <translation>VAT rate %1 outside 0-100</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>VkGMaps</name>
    <message>
        <source>Harita servisi ayarlanmamış</source>
        <translation>No map service is configured</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Harita alınamadı: zaman aşımı</source>
        <translation>Map not received: timed out</translation>
    </message>
    <message>
        <source>Harita alınamadı: resim okunamadı</source>
        <translation>Map not received: unreadable picture</translation>
    </message>
</context>
<context>
    <name>VkNumericEntry</name>
    <message>
        <source>Multiplier</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cash In</source>
        <translation>Cash In</translation>
    </message>
    <message>
        <source>Cash Out</source>
        <translation>Cash Out</translation>
    </message>
    <message>
        <source>PLU Add</source>
        <translation>PLU Add</translation>
    </message>
    <message>
        <source>PLU Remove</source>
        <translation>PLU Remove</translation>
    </message>
    <message>
        <source>Entered Value is out of range</source>
        <translation>Entered Value is out of range</translation>
    </message>
</context>
<context>
    <name>VkSidebar</name>
    <message>
        <source>Satış</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>Kasa Giriş</source>
        <translation>Cash In</translation>
    </message>
    <message>
        <source>Kasa Çıkış</source>
        <translation>Cash Out</translation>
    </message>
    <message>
        <source>Fiş Kopyası</source>
        <translation>Receipt Copy</translation>
    </message>
    <message>
        <source>Rapor</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Kasiyer</source>
        <translation>Cashier</translation>
    </message>
    <message>
        <source>Z Raporu</source>
        <translation>Z Report</translation>
    </message>
    <message>
        <source>Stok</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Stok Kartları</source>
        <translation>Stock Cards</translation>
    </message>
    <message>
        <source>Ayarlar</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Veritabanı</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Arka Ofis</source>
        <translation>Back Office</translation>
    </message>
    <message>
        <source>Bağlı Aygıtlar</source>
        <translation>Connected Devices</translation>
    </message>
    <message>
        <source>Cari</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Cari Kartları</source>
        <translation>Account Cards</translation>
    </message>
    <message>
        <source>Tercihler</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Log Off</translation>
    </message>
</context>
</TS>