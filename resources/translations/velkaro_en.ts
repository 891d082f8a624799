<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en">
<context>
    <name>BackOfficeDataImport</name>
    <message>
        <source>Data Import</source>
        <translation>Data Import</translation>
    </message>
    <message>
        <source>Arka Ofis güncel verileri alınıyor...</source>
        <translation>Fetching the current back-office data...</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Veritabanı açık değil</source>
        <translation>The database is not open</translation>
    </message>
</context>
<context>
    <name>BackOfficeSettingsView</name>
    <message>
        <source>Back Office</source>
        <translation>Back Office</translation>
    </message>
    <message>
        <source>Menü, ürün ve kullanıcıların alınacağı arka ofisi seçin.</source>
        <translation>Choose the back office that supplies menus, products and users.</translation>
    </message>
    <message>
        <source>Arka Ofis Türü</source>
        <translation>Back Office Type</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Nimbora</source>
        <translation>Nimbora</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Sektör</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Restoran</source>
        <translation>Restaurant</translation>
    </message>
    <message>
        <source>Kuruyemiş</source>
        <translation>Nuts</translation>
    </message>
    <message>
        <source>Giyim</source>
        <translation>Clothing</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>Grocery</translation>
    </message>
    <message>
        <source>E-Posta</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>API Anahtarı</source>
        <translation>API Key</translation>
    </message>
    <message>
        <source>Henüz Nimbora kullanmıyorsanız avantajlı üyelik için tıklayın</source>
        <translation>Not using Nimbora yet? Click for an advantageous membership</translation>
    </message>
    <message>
        <source>Terminal ayarları...</source>
        <translation>Terminal settings...</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Test connection</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Test Successful!
Store Name : %1</source>
        <translation>Test Successful!
Store Name : %1</translation>
    </message>
    <message>
        <source>Test Successful!</source>
        <translation>Test Successful!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Veritabanı açılamadı; önce veritabanı ayarlarını kaydedin.</source>
        <translation>The database could not be opened; save the database settings first.</translation>
    </message>
    <message>
        <source>Not implemented yet!</source>
        <translation>Not implemented yet!</translation>
    </message>
</context>
<context>
    <name>BackOfficeSync</name>
    <message>
        <source>Arka Ofis bağlantısı kuruluyor...</source>
        <translation>Connecting to the back office...</translation>
    </message>
    <message>
        <source>Arka Ofis bağlantısı sağlanamadı</source>
        <translation>Could not connect to the back office</translation>
    </message>
    <message>
        <source>Arka Ofis bağlantısı kuruldu</source>
        <translation>Connected to the back office</translation>
    </message>
    <message>
        <source>Kullanıcı ve Yetki bilgileri alınıyor...</source>
        <translation>Receiving users and rights...</translation>
    </message>
    <message>
        <source>Kullanıcı ve Yetki bilgileri alındı</source>
        <translation>Users and rights received</translation>
    </message>
    <message>
        <source>Menü ve Ürün bilgileri alınıyor...</source>
        <translation>Receiving the menu and products...</translation>
    </message>
    <message>
        <source>Menü ve Ürün bilgileri alındı</source>
        <translation>Menu and products received</translation>
    </message>
</context>
<context>
    <name>BarcodePerkon</name>
    <message>
        <source>Port geçişi yapılamadı </source>
        <translation>Could not switch to port </translation>
    </message>
    <message>
        <source>Port açılamadı </source>
        <translation>The port could not be opened </translation>
    </message>
</context>
<context>
    <name>BaseVfd</name>
    <message>
        <source>Tutar:</source>
        <translation>Amount:</translation>
    </message>
    <message>
        <source>Port geçişi yapılamadı </source>
        <translation>Port switch failed </translation>
    </message>
    <message>
        <source>Port açılamadı %1</source>
        <translation>Cannot open port %1</translation>
    </message>
</context>
<context>
    <name>BcBase</name>
    <message>
        <source>No repository is open</source>
        <translation>No repository is open</translation>
    </message>
</context>
<context>
    <name>BcDemo</name>
    <message>
        <source>Error parsing json
%1
Position %2</source>
        <translation>Error parsing json
%1
Position %2</translation>
    </message>
    <message>
        <source>Code rules skipped: not a list</source>
        <translation>Code rules skipped: not a list</translation>
    </message>
    <message>
        <source>No demo contents found</source>
        <translation>No demo contents found</translation>
    </message>
    <message>
        <source>no matching demo found with key</source>
        <translation>No demo content found for the key</translation>
    </message>
    <message>
        <source>Couldnt download demo contents</source>
        <translation>Could not download the demo content</translation>
    </message>
</context>
<context>
    <name>BcNimbora</name>
    <message>
        <source>Nimbora login answer is not readable</source>
        <translation>Nimbora login answer is not readable</translation>
    </message>
    <message>
        <source>Nimbora login answer lacks the store details</source>
        <translation>Nimbora login answer lacks the store details</translation>
    </message>
    <message>
        <source>Nimbora sent no menu</source>
        <translation>Nimbora sent no menu</translation>
    </message>
    <message>
        <source>Nimbora den boş cevap alındı</source>
        <translation>Nimbora sent an empty answer</translation>
    </message>
    <message>
        <source>Nimbora den cevap alınamadı</source>
        <translation>No answer from Nimbora</translation>
    </message>
    <message>
        <source>Nimbora den boş cevap alınamadı</source>
        <translation>No menu answer from Nimbora</translation>
    </message>
    <message>
        <source>Error parsing json
%1
Position %2</source>
        <translation>Error parsing JSON
%1
Position %2</translation>
    </message>
</context>
<context>
    <name>CallerId</name>
    <message>
        <source>Port açılamadı </source>
        <translation>The port could not be opened </translation>
    </message>
    <message>
        <source>Cihaz başlatılamadı</source>
        <translation>The device could not be started</translation>
    </message>
</context>
<context>
    <name>CashDrawerIbmSurePos500</name>
    <message>
        <source>Port açılamadı</source>
        <translation>The port could not be opened</translation>
    </message>
    <message>
        <source>Porta yazılamadı</source>
        <translation>Could not write to the port</translation>
    </message>
</context>
<context>
    <name>CashDrawerPrinter</name>
    <message>
        <source>No active printer</source>
        <translation>No active printer</translation>
    </message>
    <message>
        <source>Cant open cash drawer</source>
        <translation>Can't open the cash drawer</translation>
    </message>
</context>
<context>
    <name>CashierReportView</name>
    <message>
        <source>Kasiyer Raporu</source>
        <translation>Cashier report</translation>
    </message>
    <message>
        <source>Yazdır</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Oturum açmış bir kullanıcı yok; rapor yalnızca kendi satışlarınızı gösterir.</source>
        <translation>No user is signed in; the report shows only your own sales.</translation>
    </message>
    <message>
        <source>Rapor okunamadı.</source>
        <translation>The report could not be read.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Rapor okunamadı: %1</source>
        <translation>The report could not be read: %1</translation>
    </message>
</context>
<context>
    <name>DaoQuery</name>
    <message>
        <source>No column %1 in the result</source>
        <translation>No column %1 in the result</translation>
    </message>
    <message>
        <source>No parameter %1 in the statement</source>
        <translation>No parameter %1 in the statement</translation>
    </message>
</context>
<context>
    <name>Db</name>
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
        <source>The transaction was aborted by an earlier error</source>
        <translation>The transaction was aborted by an earlier error</translation>
    </message>
    <message>
        <source>the file stays in %1 mode</source>
        <translation>the file stays in %1 mode</translation>
    </message>
    <message>
        <source>Write Ahead Log mode could not be switched on.</source>
        <translation>Write Ahead Log mode could not be switched on.</translation>
    </message>
</context>
<context>
    <name>DepartmentDao</name>
    <message>
        <source>No free department code for tax rate %1</source>
        <translation>No free department code for tax rate %1</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsView</name>
    <message>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>Bu terminale bağlı aygıtların modelini ve portunu seçin; kaydetmeden önce Test ile deneyebilirsiniz.</source>
        <translation>Choose the model and port of each device at this terminal; Test tries a choice before it is saved.</translation>
    </message>
    <message>
        <source>Keyboard / VFD</source>
        <translation>Keyboard / VFD</translation>
    </message>
    <message>
        <source>Barcode / Scale</source>
        <translation>Barcode / Scale</translation>
    </message>
    <message>
        <source>CallerID / CashDrawer</source>
        <translation>CallerID / CashDrawer</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Printers</translation>
    </message>
    <message>
        <source>Fiscal Memory Unit</source>
        <translation>Fiscal Memory Unit</translation>
    </message>
    <message>
        <source>Brand / Model</source>
        <translation>Brand / Model</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>Port Settings</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>(PC klavyesi)</source>
        <translation>(PC keyboard)</translation>
    </message>
    <message>
        <source>(Yok)</source>
        <translation>(None)</translation>
    </message>
    <message>
        <source>POS Klavyesi</source>
        <translation>POS Keyboard</translation>
    </message>
    <message>
        <source>Seach customer card value in Code field</source>
        <translation>Search customer card value in Code field</translation>
    </message>
    <message>
        <source>Müşteri Göstergesi (VFD)</source>
        <translation>Customer Display (VFD)</translation>
    </message>
    <message>
        <source>Donanımsal akış denetimi (RTS/CTS)</source>
        <translation>Hardware flow control (RTS/CTS)</translation>
    </message>
    <message>
        <source>Barkod Okuyucu</source>
        <translation>Barcode Scanner</translation>
    </message>
    <message>
        <source>Terazi</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Continous Read</source>
        <translation>Continuous Read</translation>
    </message>
    <message>
        <source>Arayan Numara (CallerID)</source>
        <translation>Caller ID</translation>
    </message>
    <message>
        <source>Para Çekmecesi</source>
        <translation>Cash Drawer</translation>
    </message>
    <message>
        <source>Yazıcıya bağlı çekmece Yazıcılar sekmesindeki fiş yazıcısıyla (yoksa adisyon yazıcısıyla), göstergeye bağlı çekmece göstergenin portuyla açılır.</source>
        <translation>A drawer on a printer opens through the slip printer of the Printers tab (else the bill printer); a drawer on the display opens through the display's port.</translation>
    </message>
    <message>
        <source>Bill Printer</source>
        <translation>Bill Printer</translation>
    </message>
    <message>
        <source>Slip Printer</source>
        <translation>Slip Printer</translation>
    </message>
    <message>
        <source>User Id</source>
        <translation>User Id</translation>
    </message>
    <message>
        <source>User Password</source>
        <translation>User Password</translation>
    </message>
    <message>
        <source>Admin Password</source>
        <translation>Admin Password</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Timeout (sec)</source>
        <translation>Timeout (sec)</translation>
    </message>
    <message>
        <source>Batch Min Items</source>
        <translation>Batch Min Items</translation>
    </message>
    <message>
        <source>Batch Item Mod</source>
        <translation>Batch Item Mod</translation>
    </message>
    <message>
        <source>Print Item Barcodes</source>
        <translation>Print Item Barcodes</translation>
    </message>
    <message>
        <source>Print VAT info unless Fiscal Mode</source>
        <translation>Print VAT info unless Fiscal Mode</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Migrate...</source>
        <translation>Migrate...</translation>
    </message>
    <message>
        <source>Bu sürümde mali hafıza birimi sürücüsü yok: eşleştirme ve taşıma, sürücüsü geldiğinde açılacak. Ayarlar şimdiden kaydedilir.</source>
        <translation>This version has no fiscal memory unit driver: pairing and migration open when it comes. The settings are saved already.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1 already used</source>
        <translation>%1 already used</translation>
    </message>
    <message>
        <source>Başarılı</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Test komutları gönderildi</source>
        <translation>Command sent</translation>
    </message>
    <message>
        <source>Cihaz modeli tanımlanmamış</source>
        <translation>No device model chosen</translation>
    </message>
    <message>
        <source>Bağlantı Hatası</source>
        <translation>Connection Error</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Unknown Error</translation>
    </message>
</context>
<context>
    <name>Devices</name>
    <message>
        <source>Default / Defined</source>
        <translation>Default / Defined</translation>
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
    <name>FrmPrintDocument</name>
    <message>
        <source>Yazdır</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Çıktı hazırlanıyor...</source>
        <translation>Preparing the printout...</translation>
    </message>
    <message>
        <source>! Lütfen yazıcıya kağıt yerleştirin !</source>
        <translation>! Please load paper into the printer !</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Connecting to printer (%1)</source>
        <translation>Connecting to printer (%1)</translation>
    </message>
    <message>
        <source>Bağlantı Kurulamadı</source>
        <translation>Could not connect</translation>
    </message>
    <message>
        <source>Preparing Lines...</source>
        <translation>Preparing Lines...</translation>
    </message>
    <message>
        <source>Bitti!</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>%1. sayfa yazdırılıyor. (Toplam:%2)</source>
        <translation>Printing page %1 (of %2)</translation>
    </message>
    <message>
        <source>%1. sayfa gönderildi. Yazılması bekleniyor!</source>
        <translation>Page %1 sent. Waiting for the printer!</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Yazdırma durduruluyor...</source>
        <translation>Stopping the print...</translation>
    </message>
    <message>
        <source>Yazdırılmadı</source>
        <translation>Not printed</translation>
    </message>
</context>
<context>
    <name>IPort</name>
    <message>
        <source>Can't open %1, error code %2</source>
        <translation>Can't open %1, error code %2</translation>
    </message>
</context>
<context>
    <name>ItemEntry</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No Terminal ID set!</source>
        <translation>No Terminal ID set!</translation>
    </message>
    <message>
        <source>Insufficient privileges!</source>
        <translation>Insufficient privileges!</translation>
    </message>
    <message>
        <source>Please select a table first!</source>
        <translation>Please select a table first!</translation>
    </message>
    <message>
        <source>Document was locked. Please Unlock before editing!</source>
        <translation>Document was locked. Please Unlock before editing!</translation>
    </message>
    <message>
        <source>Document Started by another user!</source>
        <translation>Document Started by another user!</translation>
    </message>
    <message>
        <source>Invalid barcode entered!</source>
        <translation>Invalid barcode entered!</translation>
    </message>
    <message>
        <source>Entered price is invalid for the product</source>
        <translation>Entered price is invalid for the product</translation>
    </message>
    <message>
        <source>Barcode not found</source>
        <translation>Barcode not found</translation>
    </message>
    <message>
        <source>Müşteriye bu ürün satılamaz</source>
        <translation>This product cannot be sold to the customer</translation>
    </message>
    <message>
        <source>Price?</source>
        <translation>Price?</translation>
    </message>
    <message>
        <source> Unit Price</source>
        <translation> Unit Price</translation>
    </message>
    <message>
        <source>Müşteri Satış Limiti Aşılıyor</source>
        <translation>Customer sale limit exceeded</translation>
    </message>
    <message>
        <source>Unable to add sale item</source>
        <translation>Unable to add sale item</translation>
    </message>
    <message>
        <source>Please Enter Customer Card
or Select a Customer!</source>
        <translation>Please Enter Customer Card
or Select a Customer!</translation>
    </message>
</context>
<context>
    <name>ItemSelectedActionsView</name>
    <message>
        <source> %1 item(s) selected. Total : %2</source>
        <translation> %1 item(s) selected. Total : %2</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>İkram İptal</source>
        <translation>Cancel treat</translation>
    </message>
    <message>
        <source>İkram</source>
        <translation>Treat</translation>
    </message>
    <message>
        <source>Sonlandır</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Çıkar</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fiyat Düzenle</source>
        <translation>Edit price</translation>
    </message>
    <message>
        <source>İndirim</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>İade İptal</source>
        <translation>Cancel return</translation>
    </message>
    <message>
        <source>İade</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Ek Ücret</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Opsiyonlar</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Birlikte Satılanlar</source>
        <translation>Sold together</translation>
    </message>
    <message>
        <source>Garson</source>
        <translation>Waiter</translation>
    </message>
    <message>
        <source>Parçala</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Masaya Çevir</source>
        <translation>To the table</translation>
    </message>
    <message>
        <source>Pakete Çevir</source>
        <translation>To package</translation>
    </message>
    <message>
        <source>Mutfak Bildir</source>
        <translation>Send to kitchen</translation>
    </message>
    <message>
        <source>Adisyon</source>
        <translation>Bill</translation>
    </message>
    <message>
        <source>Masa Değiştir</source>
        <translation>Change table</translation>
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
    <name>MenuRecordCheck</name>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 is not a text</translation>
    </message>
    <message>
        <source>%1 is neither a text nor a number</source>
        <translation>%1 is neither a text nor a number</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 is not a whole number</translation>
    </message>
    <message>
        <source>%1 is a number too long to be exact; it must be sent as text</source>
        <translation>%1 is a number too long to be exact; it must be sent as text</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <source>%1 out of range</source>
        <translation>%1 out of range</translation>
    </message>
    <message>
        <source>%1 is not a list</source>
        <translation>%1 is not a list</translation>
    </message>
    <message>
        <source>Product %1 in %2 skipped: %3</source>
        <translation>Product %1 in %2 skipped: %3</translation>
    </message>
    <message>
        <source>not a record</source>
        <translation>not a record</translation>
    </message>
    <message>
        <source>product code</source>
        <translation>product code</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>no product code</source>
        <translation>no product code</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>no name</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>unit</translation>
    </message>
    <message>
        <source>unit count</source>
        <translation>unit count</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>no price</translation>
    </message>
    <message>
        <source>price is not a number</source>
        <translation>price is not a number</translation>
    </message>
    <message>
        <source>negative price</source>
        <translation>negative price</translation>
    </message>
    <message>
        <source>price out of range</source>
        <translation>price out of range</translation>
    </message>
    <message>
        <source>no VAT rate</source>
        <translation>no VAT rate</translation>
    </message>
    <message>
        <source>VAT rate</source>
        <translation>VAT rate</translation>
    </message>
    <message>
        <source>picture list</source>
        <translation>picture list</translation>
    </message>
    <message>
        <source>Category %1 skipped: %2</source>
        <translation>Category %1 skipped: %2</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>group list</source>
        <translation>group list</translation>
    </message>
    <message>
        <source>Group %1 in category %2 skipped: %3</source>
        <translation>Group %1 in category %2 skipped: %3</translation>
    </message>
    <message>
        <source>product list</source>
        <translation>product list</translation>
    </message>
    <message>
        <source>Code rule %1 skipped: %2</source>
        <translation>Code rule %1 skipped: %2</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>prefix</translation>
    </message>
    <message>
        <source>rule type</source>
        <translation>rule type</translation>
    </message>
    <message>
        <source>product part length</source>
        <translation>product part length</translation>
    </message>
    <message>
        <source>value length</source>
        <translation>value length</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 missing</translation>
    </message>
    <message>
        <source>kitchen printer codes</source>
        <translation>kitchen printer codes</translation>
    </message>
</context>
<context>
    <name>PaymentActions</name>
    <message>
        <source>Ödeme</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Bu satış artık açık değil: başka bir yerde kapatılmış ya da iptal edilmiş.</source>
        <translation>This sale is no longer open: it was closed or cancelled elsewhere.</translation>
    </message>
    <message>
        <source>Tutarı sıfırın altında olan bir satış burada kapatılamaz.</source>
        <translation>A sale whose amount is below zero cannot be closed here.</translation>
    </message>
    <message>
        <source>Bu terminal için tanımlı ödeme hesabı yok.</source>
        <translation>This terminal has no payment account.</translation>
    </message>
    <message>
        <source>Önce bir ödeme türü seçin.</source>
        <translation>Choose a payment type first.</translation>
    </message>
    <message>
        <source>Tutar sıfırdan büyük olmalı.</source>
        <translation>The amount must be above zero.</translation>
    </message>
    <message>
        <source>Açık hesaba yazmak için önce satışa bir müşteri seçin.</source>
        <translation>Choose a customer for the sale before charging an open account.</translation>
    </message>
    <message>
        <source>Tutar zaten karşılandı; para üstü için ödemeyi değiştirin.</source>
        <translation>The amount is covered already; change the tender to give change.</translation>
    </message>
    <message>
        <source>%1 ile en çok %2 ödenebilir; fazlası yalnız nakitte para üstü olur.</source>
        <translation>At most %2 can be paid by %1; only cash gives change.</translation>
    </message>
    <message>
        <source>Tutar sıfırdan büyük ve kalan tutardan küçük ya da ona eşit olmalı.</source>
        <translation>The amount must be above zero and at most what is due.</translation>
    </message>
    <message>
        <source>Bu ödeme türünün bu terminalde bir hesabı yok.</source>
        <translation>This payment type has no account on this terminal.</translation>
    </message>
    <message>
        <source>Kartla ödenen tutar kalan tutarı aşamaz; para üstü yalnız nakitte verilir.</source>
        <translation>A card cannot pay more than is due; only cash gives change.</translation>
    </message>
    <message>
        <source>Tutar zaten karşılandı; fazla ödemeyi kaldırın.</source>
        <translation>The amount is covered already; remove the extra tender.</translation>
    </message>
    <message>
        <source>Ödemeler tutarı karşılamıyor: %1 eksik.</source>
        <translation>The tenders do not cover the amount: %1 missing.</translation>
    </message>
    <message>
        <source>Ödeme kaydedilemedi.</source>
        <translation>The payment could not be stored.</translation>
    </message>
    <message>
        <source>Çekmece yanıt vermedi</source>
        <translation>The drawer did not answer</translation>
    </message>
    <message>
        <source>Ödeme kaydedildi, ama çekmece açılamadı: %1</source>
        <translation>The payment was stored, but the drawer did not open: %1</translation>
    </message>
    <message>
        <source>Ödeme kaydedilemedi; hiçbir şey saklanmadı ve satış açık. Yeniden deneyebilirsiniz.</source>
        <translation>The payment could not be stored; nothing was kept and the sale is open. You can try again.</translation>
    </message>
    <message>
        <source>Satış başka bir yerde değişti; kalan tutar yenilendi. Ödemeyi kontrol edip yeniden deneyin.</source>
        <translation>The sale changed elsewhere; what is due was read again. Check the payment and try again.</translation>
    </message>
</context>
<context>
    <name>PaymentView</name>
    <message>
        <source>Ödeme</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Para Üstü</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Tutar Gir</source>
        <translation>Enter Amount</translation>
    </message>
    <message>
        <source>Ödemeyi Sil</source>
        <translation>Remove Tender</translation>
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
        <source>%1 tutarı</source>
        <translation>%1 amount</translation>
    </message>
    <message>
        <source>Tutar</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Önceden ödenen: %1</source>
        <translation>Paid before: %1</translation>
    </message>
    <message>
        <source>Kalan: %1</source>
        <translation>Due: %1</translation>
    </message>
    <message>
        <source>%1 kişiye böl</source>
        <translation>Split %1 ways</translation>
    </message>
    <message>
        <source>Bölünmedi</source>
        <translation>Not split</translation>
    </message>
    <message>
        <source>Tam: %1</source>
        <translation>Exact: %1</translation>
    </message>
    <message>
        <source>Alınan: %1</source>
        <translation>Tendered: %1</translation>
    </message>
    <message>
        <source>Eksik: %1</source>
        <translation>Missing: %1</translation>
    </message>
</context>
<context>
    <name>PreferencesView</name>
    <message>
        <source>Trace</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Warn</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fatal</source>
        <translation>Fatal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Main Screen</source>
        <translation>Main Screen</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>System Info</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Language :</translation>
    </message>
    <message>
        <source>Font Size :</source>
        <translation>Font Size :</translation>
    </message>
    <message>
        <source>Pixel Ratio :</source>
        <translation>Pixel Ratio :</translation>
    </message>
    <message>
        <source>-1: Auto, 0: Off, &gt;1.0: Pixel Ratio</source>
        <translation>-1: Auto, 0: Off, &gt;1.0: Pixel Ratio</translation>
    </message>
    <message>
        <source>Use Virtual Keyboard</source>
        <translation>Use Virtual Keyboard</translation>
    </message>
    <message>
        <source>Log Level :</source>
        <translation>Log Level :</translation>
    </message>
    <message>
        <source>Service Password :</source>
        <translation>Service Password :</translation>
    </message>
    <message>
        <source>Boş bırakılırsa değişmez</source>
        <translation>Unchanged when left empty</translation>
    </message>
    <message>
        <source>Product Columns :</source>
        <translation>Product Columns :</translation>
    </message>
    <message>
        <source>Saled Items Touch-Click Time(ms) :</source>
        <translation>Saled Items Touch-Click Time(ms) :</translation>
    </message>
    <message>
        <source>Menu Products Touch-Click Time(ms) :</source>
        <translation>Menu Products Touch-Click Time(ms) :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Clear Log</translation>
    </message>
    <message>
        <source>Pixel Ratio : -1, 0 ya da 1.0 ile 8 arası bir sayı olmalı</source>
        <translation>Pixel Ratio : must be -1, 0 or a number from 1.0 to 8</translation>
    </message>
    <message>
        <source>Couldnt delete log file</source>
        <translation>Couldnt delete log file</translation>
    </message>
    <message>
        <source>Velkaro version:</source>
        <translation>Velkaro version:</translation>
    </message>
    <message>
        <source>Log Path :</source>
        <translation>Log Path :</translation>
    </message>
    <message>
        <source>Screen count :</source>
        <translation>Screen count :</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Is Primary :</source>
        <translation>Is Primary :</translation>
    </message>
    <message>
        <source>Is Landscape :</source>
        <translation>Is Landscape :</translation>
    </message>
    <message>
        <source>Physical Size :</source>
        <translation>Physical Size :</translation>
    </message>
    <message>
        <source>Resolution Size :</source>
        <translation>Resolution Size :</translation>
    </message>
    <message>
        <source>Available Geometry :</source>
        <translation>Available Geometry :</translation>
    </message>
    <message>
        <source>Available Virtual Geometry :</source>
        <translation>Available Virtual Geometry :</translation>
    </message>
    <message>
        <source>Geometry :</source>
        <translation>Geometry :</translation>
    </message>
    <message>
        <source>Virtual Geometry :</source>
        <translation>Virtual Geometry :</translation>
    </message>
    <message>
        <source>Calculated DPI :</source>
        <translation>Calculated DPI :</translation>
    </message>
    <message>
        <source>Screen Density :</source>
        <translation>Screen Density :</translation>
    </message>
    <message>
        <source>Screen Type Const :</source>
        <translation>Screen Type Const :</translation>
    </message>
    <message>
        <source>Screen Size Inches :</source>
        <translation>Screen Size Inches :</translation>
    </message>
    <message>
        <source>Screen Size Const :</source>
        <translation>Screen Size Const :</translation>
    </message>
    <message>
        <source>Screen SizeDetailed Const :</source>
        <translation>Screen SizeDetailed Const :</translation>
    </message>
    <message>
        <source>Screen Size DP :</source>
        <translation>Screen Size DP :</translation>
    </message>
    <message>
        <source>Base Font Size :</source>
        <translation>Base Font Size :</translation>
    </message>
    <message>
        <source>100 dp to px w :</source>
        <translation>100 dp to px w :</translation>
    </message>
    <message>
        <source>100 dp to px h :</source>
        <translation>100 dp to px h :</translation>
    </message>
    <message>
        <source>Physical DPI :</source>
        <translation>Physical DPI :</translation>
    </message>
    <message>
        <source>Logical DPI :</source>
        <translation>Logical DPI :</translation>
    </message>
    <message>
        <source>Has Bluetooth Device :</source>
        <translation>Has Bluetooth Device :</translation>
    </message>
    <message>
        <source>Available Codecs :</source>
        <translation>Available Codecs :</translation>
    </message>
    <message>
        <source>Log file doesnt exist</source>
        <translation>Log file doesnt exist</translation>
    </message>
    <message>
        <source>Log file couldnt be opened</source>
        <translation>Log file couldnt be opened</translation>
    </message>
    <message>
        <source>Evet</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Hayır</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ödeme bu terminalde alınır ve satış kapatılır</source>
        <translation>This terminal takes payment and closes sales</translation>
    </message>
</context>
<context>
    <name>PrintedForms</name>
    <message>
        <source>Müşteri   :</source>
        <translation>Customer  :</translation>
    </message>
    <message>
        <source>Adisyon No:</source>
        <translation>Check No  :</translation>
    </message>
    <message>
        <source>Paketçi   :</source>
        <translation>Courier   :</translation>
    </message>
    <message>
        <source>Bölüm / Masa</source>
        <translation>Section / Table</translation>
    </message>
    <message>
        <source>Adisyon No</source>
        <translation>Check No</translation>
    </message>
    <message>
        <source>! ! ! İ P T A L ! ! !</source>
        <translation>! ! ! C A N C E L ! ! !</translation>
    </message>
    <message>
        <source>! ! ! T E K R A R ! ! !</source>
        <translation>! ! ! R E P R I N T ! ! !</translation>
    </message>
    <message>
        <source>İlk Sipariş Zamanı :</source>
        <translation>First order time :</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>TREAT</translation>
    </message>
    <message>
        <source>  B  I  L  L  - </source>
        <translation>  B  I  L  L  - </translation>
    </message>
    <message>
        <source>Divison / Table :</source>
        <translation>Division / Table :</translation>
    </message>
    <message>
        <source>Müşteri :</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>DISCOUNT</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>AMOUNT</translation>
    </message>
    <message>
        <source>PAYMENT TYPE:</source>
        <translation>PAYMENT TYPE:</translation>
    </message>
    <message>
        <source>TAILOR SLIP - </source>
        <translation>TAILOR SLIP - </translation>
    </message>
    <message>
        <source>Tarih / No    :</source>
        <translation>Date / No     :</translation>
    </message>
    <message>
        <source>Mağaza        :</source>
        <translation>Store         :</translation>
    </message>
    <message>
        <source>Terminal      :</source>
        <translation>Terminal      :</translation>
    </message>
    <message>
        <source>Satış Asistanı:</source>
        <translation>Sales assist. :</translation>
    </message>
    <message>
        <source>Teslim Tarihi :</source>
        <translation>Delivery date :</translation>
    </message>
    <message>
        <source>YAPILACAK TADİLATLAR :</source>
        <translation>ALTERATIONS TO DO    :</translation>
    </message>
    <message>
        <source>* TADİLATLARINIZI TADİLAT BELGESİNİN İBRAZ EDİLMESİ</source>
        <translation>* ALTERED ITEMS ARE HANDED OVER ON PRESENTATION</translation>
    </message>
    <message>
        <source>HALİNDE TESLİM ALABİLİRSİNİZ.</source>
        <translation>OF THIS ALTERATION SLIP.</translation>
    </message>
    <message>
        <source>* TESLİM TARİHİ İTİBARİ İLE BİR AY İÇERİSİNDE TESLİM</source>
        <translation>* WE ARE NOT RESPONSIBLE FOR ITEMS NOT COLLECTED</translation>
    </message>
    <message>
        <source>ALINMAYAN ÜRÜNLERDEN FİRMAMIZ SORUMLU DEĞİLDİR.</source>
        <translation>WITHIN ONE MONTH OF THE DELIVERY DATE.</translation>
    </message>
    <message>
        <source>* TADİLAT YAPILMIŞ ÜRÜNLERDE DEĞİŞİM İADE YAPILMAZ.</source>
        <translation>* ALTERED ITEMS CANNOT BE EXCHANGED OR RETURNED.</translation>
    </message>
    <message>
        <source>! ! ! T A Ş I N D I ! ! !</source>
        <translation>! ! ! M O V E D ! ! !</translation>
    </message>
    <message>
        <source>Önceki masa :</source>
        <translation>Previous table :</translation>
    </message>
    <message>
        <source>SURCHARGE</source>
        <translation>SURCHARGE</translation>
    </message>
    <message>
        <source>Nakit</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Kredi Kartı</source>
        <translation>Credit card</translation>
    </message>
    <message>
        <source>Yemek Kartı</source>
        <translation>Meal card</translation>
    </message>
    <message>
        <source>Döviz</source>
        <translation>Foreign currency</translation>
    </message>
    <message>
        <source>Açık Hesap</source>
        <translation>Open account</translation>
    </message>
    <message>
        <source>Ödeme</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>BİLGİ FİŞİ</source>
        <translation>INFORMATION SLIP</translation>
    </message>
    <message>
        <source>Masa</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Müşteri</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Belge No</source>
        <translation>Doc. No</translation>
    </message>
    <message>
        <source>Tarih</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Kasiyer</source>
        <translation>Cashier</translation>
    </message>
    <message>
        <source>PARA ÜSTÜ</source>
        <translation>CHANGE</translation>
    </message>
    <message>
        <source>Bilgi fişidir, mali değeri yoktur</source>
        <translation>Information slip, not a fiscal receipt</translation>
    </message>
    <message>
        <source>Satışlar</source>
        <translation>Sales</translation>
    </message>
    <message>
        <source>Kapanan satış</source>
        <translation>Closed sales</translation>
    </message>
    <message>
        <source>Ödemeler</source>
        <translation>Payments</translation>
    </message>
    <message>
        <source>Ödemeler toplamı</source>
        <translation>Payments total</translation>
    </message>
    <message>
        <source>Para üstü</source>
        <translation>Change given</translation>
    </message>
    <message>
        <source>İkram, indirim ve iptal</source>
        <translation>Treats, discounts and cancellations</translation>
    </message>
    <message>
        <source>İkram</source>
        <translation>Treats</translation>
    </message>
    <message>
        <source>Ek ücret</source>
        <translation>Surcharges</translation>
    </message>
    <message>
        <source>İndirim</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <source>İptal edilen fiş</source>
        <translation>Cancelled receipts</translation>
    </message>
    <message>
        <source>İptal edilen satır</source>
        <translation>Cancelled lines</translation>
    </message>
    <message>
        <source>KASİYER RAPORU</source>
        <translation>CASHIER REPORT</translation>
    </message>
    <message>
        <source>Gün</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Basım</source>
        <translation>Printed</translation>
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
    <message>
        <source>control characters in the product code</source>
        <translation>control characters in the product code</translation>
    </message>
    <message>
        <source>The back office sent no product that can be stored; the menu was left as it was</source>
        <translation>The back office sent no product that can be stored; the menu was left as it was</translation>
    </message>
    <message>
        <source>Too many wrong passwords; try again in %1 s</source>
        <translation>Too many wrong passwords; try again in %1 s</translation>
    </message>
    <message>
        <source>The database server cannot be reached</source>
        <translation>The database server cannot be reached</translation>
    </message>
    <message>
        <source>Unable to add sale item</source>
        <translation>Unable to add sale item</translation>
    </message>
    <message>
        <source>Unable to read sale item from Repository</source>
        <translation>Unable to read sale item from Repository</translation>
    </message>
    <message>
        <source>This sale is locked because its bill was printed; unlock it before changing it.</source>
        <translation>This sale is locked because its bill was printed; unlock it before changing it.</translation>
    </message>
    <message>
        <source>the prefix is not two digits</source>
        <translation>the prefix is not two digits</translation>
    </message>
    <message>
        <source>unknown rule type</source>
        <translation>unknown rule type</translation>
    </message>
    <message>
        <source>product part longer than a barcode</source>
        <translation>product part longer than a barcode</translation>
    </message>
    <message>
        <source>value length outside 1-15</source>
        <translation>value length outside 1-15</translation>
    </message>
    <message>
        <source>the prefix has a rule already</source>
        <translation>the prefix has a rule already</translation>
    </message>
    <message>
        <source>Code rule %1 skipped: %2</source>
        <translation>Code rule %1 skipped: %2</translation>
    </message>
    <message>
        <source>Unable to add sale item: %1</source>
        <translation>Unable to add sale item: %1</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>Invalid credentials</translation>
    </message>
    <message>
        <source>Kategori %1 bulunamadı</source>
        <translation>Category %1 not found</translation>
    </message>
    <message>
        <source>control characters in the kitchen printer codes</source>
        <translation>control characters in the kitchen printer codes</translation>
    </message>
    <message>
        <source>kitchen printer codes longer than %1 characters</source>
        <translation>kitchen printer codes longer than %1 characters</translation>
    </message>
    <message>
        <source>kitchen printer code %1 longer than %2 characters</source>
        <translation>kitchen printer code %1 longer than %2 characters</translation>
    </message>
    <message>
        <source>Yazıcı kodu "%1" boş ya da %2 karakterden uzun</source>
        <translation>Printer code "%1" is empty or longer than %2 characters</translation>
    </message>
    <message>
        <source>Yazıcı kodu "%1" iki kez tanımlanmış</source>
        <translation>Printer code "%1" is defined twice</translation>
    </message>
    <message>
        <source>Bir bölümün adı yok</source>
        <translation>A section has no name</translation>
    </message>
    <message>
        <source>Bölüm "%1" içinde adı olmayan bir masa var</source>
        <translation>Section "%1" has a table without a name</translation>
    </message>
    <message>
        <source>Bölüm "%1" için yazıcı kuralı tanımsız bir yazıcıyı gösteriyor</source>
        <translation>The printer rule of section "%1" names an unknown printer</translation>
    </message>
    <message>
        <source>Bu satış kapatılmış; artık değiştirilemez.</source>
        <translation>This sale is closed; it can no longer be changed.</translation>
    </message>
    <message>
        <source>Geçersiz arayan numarası: %1</source>
        <translation>Not a caller's number: %1</translation>
    </message>
</context>
<context>
    <name>RPTerminal</name>
    <message>
        <source>This terminal does not create or change the tables of the shared database; the main terminal does.</source>
        <translation>This terminal does not create or change the tables of the shared database; the main terminal does.</translation>
    </message>
</context>
<context>
    <name>Repository</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The database "%1" on %2 has no Velkaro tables yet. Start the main terminal first: it creates them.</source>
        <translation>The database "%1" on %2 has no Velkaro tables yet. Start the main terminal first: it creates them.</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>The database "%1" on %2 has no Velkaro tables. Create them now?</source>
        <translation>The database "%1" on %2 has no Velkaro tables. Create them now?</translation>
    </message>
    <message>
        <source>The tables could not be created: %1</source>
        <translation>The tables could not be created: %1</translation>
    </message>
</context>
<context>
    <name>RepositorySettingsView</name>
    <message>
        <source>Repository</source>
        <translation>Repository</translation>
    </message>
    <message>
        <source>Verilerin nerede tutulacağını seçin: bu terminalde tek dosya, ana terminalin PostgreSQL sunucusu ya da bir ana terminale bağlanan terminal.</source>
        <translation>Choose where the data is kept: a single file on this terminal, the main terminal's PostgreSQL server, or a terminal connected to a main terminal.</translation>
    </message>
    <message>
        <source>Terminal No :</source>
        <translation>Terminal No :</translation>
    </message>
    <message>
        <source>Veritabanı Türü</source>
        <translation>Database Type</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Main Terminal</source>
        <translation>Main Terminal</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>SQLite</source>
        <translation>SQLite</translation>
    </message>
    <message>
        <source>WAL Mode</source>
        <translation>WAL Mode</translation>
    </message>
    <message>
        <source>Dosya : %1</source>
        <translation>File : %1</translation>
    </message>
    <message>
        <source>Delete Database</source>
        <translation>Delete Database</translation>
    </message>
    <message>
        <source>PostgreSQL Sunucusu</source>
        <translation>PostgreSQL Server</translation>
    </message>
    <message>
        <source>Ana Terminal</source>
        <translation>Main Terminal</translation>
    </message>
    <message>
        <source>Host :</source>
        <translation>Host :</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>User :</source>
        <translation>User :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Password :</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Test connection</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Veritabanı açılamadı; ayarları kontrol edin.</source>
        <translation>The database could not be opened; check the settings.</translation>
    </message>
    <message>
        <source>Onay</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Veritabanı oluşturulsun mu?</source>
        <translation>Create the database?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Klasöre yazılamıyor: %1</source>
        <translation>Cannot write to the folder: %1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Test Successful!</source>
        <translation>Test Successful!</translation>
    </message>
    <message>
        <source>Test Failed!</source>
        <translation>Test Failed!</translation>
    </message>
    <message>
        <source>Database will be deleted. Are you sure?</source>
        <translation>Database will be deleted. Are you sure?</translation>
    </message>
    <message>
        <source>This operation is unrecoverable. Are you sure?</source>
        <translation>This operation is unrecoverable. Are you sure?</translation>
    </message>
    <message>
        <source>Database Deleted!</source>
        <translation>Database Deleted!</translation>
    </message>
    <message>
        <source>Terminal No boş bırakılamaz. Lütfen bu terminalin numarasını girin.</source>
        <translation>Terminal No cannot be empty. Please enter this terminal's number.</translation>
    </message>
</context>
<context>
    <name>SaleActions</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Insufficient privileges!</source>
        <translation>Insufficient privileges!</translation>
    </message>
    <message>
        <source>Couldnt print on %1</source>
        <translation>Couldnt print on %1</translation>
    </message>
    <message>
        <source>Mutfak</source>
        <translation>Kitchen</translation>
    </message>
    <message>
        <source>%1 yazıcısına gönderilen sipariş kaydedilemedi; bir sonraki gönderimde tekrar basılabilir.</source>
        <translation>The order sent to %1 could not be recorded; it may print again with the next send.</translation>
    </message>
    <message>
        <source>No Bill Printer configured!</source>
        <translation>No Bill Printer configured!</translation>
    </message>
    <message>
        <source>Adisyon basıldı ama kaydedilemedi; belge kilitlenmedi.</source>
        <translation>The bill was printed but could not be recorded; the document was not locked.</translation>
    </message>
    <message>
        <source>Document was locked. Please Unlock before editing!</source>
        <translation>Document was locked. Please Unlock before editing!</translation>
    </message>
    <message>
        <source>Enter Quantity To Add</source>
        <translation>Enter Quantity To Add</translation>
    </message>
    <message>
        <source>Enter Quantity To Subtract</source>
        <translation>Enter Quantity To Subtract</translation>
    </message>
    <message>
        <source>Items should not be empty. You can perform 'Cancel Receipt'</source>
        <translation>Items should not be empty. You can perform 'Cancel Receipt'</translation>
    </message>
    <message>
        <source>Selected items will be canceled.
Are you sure?</source>
        <translation>Selected items will be canceled.
Are you sure?</translation>
    </message>
    <message>
        <source>İşlem kaydedilemedi.</source>
        <translation>The change could not be saved.</translation>
    </message>
    <message>
        <source>Selected items will be sold again.
Are you sure?</source>
        <translation>Selected items will be sold again.
Are you sure?</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Do you want to UNLOCK this document?</source>
        <translation>Do you want to UNLOCK this document?</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Unknown exception</translation>
    </message>
    <message>
        <source>Satırlar başka bir terminalde değişti; ekran yenilendi.</source>
        <translation>The lines were changed on another terminal; the screen was refreshed.</translation>
    </message>
    <message>
        <source>Girilen değer geçersiz.</source>
        <translation>The value entered is not valid.</translation>
    </message>
    <message>
        <source>Bu işlem bu satırlar için yapılamaz.</source>
        <translation>This cannot be done for these lines.</translation>
    </message>
    <message>
        <source>İkram yalnız masa satışlarında yapılır.</source>
        <translation>Treats are given only on table sales.</translation>
    </message>
    <message>
        <source>Ek Ücret</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>İndirim</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>İndirim oranı -100 ile 100 arasında olmalı.</source>
        <translation>The discount rate must be between -100 and 100.</translation>
    </message>
    <message>
        <source>İndirim tutarı satırların toplamını geçemez.</source>
        <translation>The discount cannot exceed the total of the lines.</translation>
    </message>
    <message>
        <source>İndirim uygulanacak satır yok.</source>
        <translation>There is no line to discount.</translation>
    </message>
    <message>
        <source>Yeni Birim Fiyatı</source>
        <translation>New Unit Price</translation>
    </message>
    <message>
        <source>Fiyat sıfır olamaz.</source>
        <translation>The price cannot be zero.</translation>
    </message>
    <message>
        <source>Kısmen iptal edilmiş satırın fiyatı değiştirilemez.</source>
        <translation>The price of a partly cancelled line cannot be changed.</translation>
    </message>
    <message>
        <source>Bu satışın ürünleri için fiyat listesi yok.</source>
        <translation>The products of this sale have no price lists.</translation>
    </message>
    <message>
        <source>Liste fiyatı</source>
        <translation>List price</translation>
    </message>
    <message>
        <source>Fiyat listesi %1</source>
        <translation>Price list %1</translation>
    </message>
    <message>
        <source>Fiyat Listesi</source>
        <translation>Price List</translation>
    </message>
    <message>
        <source>Belge Notu</source>
        <translation>Document Note</translation>
    </message>
    <message>
        <source>Kişi Sayısı</source>
        <translation>Number of Guests</translation>
    </message>
    <message>
        <source>Kişi sayısı 1 ile 99 arasında olmalı.</source>
        <translation>The number of guests must be between 1 and 99.</translation>
    </message>
    <message>
        <source>Garson yok</source>
        <translation>No waiter</translation>
    </message>
    <message>
        <source>Garson</source>
        <translation>Waiter</translation>
    </message>
    <message>
        <source>Seçilen garson etkin bir kullanıcı değil.</source>
        <translation>The chosen waiter is not an active user.</translation>
    </message>
    <message>
        <source>Seçenekler için tek bir satır seçiniz.</source>
        <translation>Select a single line for its choices.</translation>
    </message>
    <message>
        <source>Bu ürünün seçenekleri yok.</source>
        <translation>This product has no choices.</translation>
    </message>
    <message>
        <source>Yalnızca masadaki bir satış taşınabilir.</source>
        <translation>Only a sale at a table can be moved.</translation>
    </message>
    <message>
        <source>Satış zaten bu masada.</source>
        <translation>The sale is already at this table.</translation>
    </message>
    <message>
        <source>Masa bulunamadı.</source>
        <translation>The table was not found.</translation>
    </message>
    <message>
        <source>Ayrılacak miktar</source>
        <translation>Quantity to split off</translation>
    </message>
    <message>
        <source>Tüm satırlar ayrılamaz; masayı taşıyın.</source>
        <translation>Not every line can be split off; move the table instead.</translation>
    </message>
    <message>
        <source>Alt satırları olan bir satırın bir kısmı ayrılamaz.</source>
        <translation>Part of a line with sub-lines cannot be split off.</translation>
    </message>
    <message>
        <source>Belge silinecek.
Emin misiniz?</source>
        <translation>The document will be deleted.
Are you sure?</translation>
    </message>
    <message>
        <source>Masa Değiştir</source>
        <translation>Change table</translation>
    </message>
    <message>
        <source>Seçilen masanın adisyonu basılmış; önce o masada kilidi açınız.</source>
        <translation>The chosen table's bill was printed; unlock it at that table first.</translation>
    </message>
</context>
<context>
    <name>SaleDao</name>
    <message>
        <source>The next document number could not be read</source>
        <translation>The next document number could not be read</translation>
    </message>
    <message>
        <source>Bu satıştan ödeme alındı; tutarı alınan ödemenin altına inemez.</source>
        <translation>This sale has taken payment; its amount cannot fall below what was paid.</translation>
    </message>
</context>
<context>
    <name>Scale</name>
    <message>
        <source>Port geçişi yapılamadı </source>
        <translation>Could not switch to port </translation>
    </message>
    <message>
        <source>Port açılamadı </source>
        <translation>The port could not be opened </translation>
    </message>
    <message>
        <source>Zaman Aşımı</source>
        <translation>Timed out</translation>
    </message>
    <message>
        <source>Değer Okunamadı</source>
        <translation>The value could not be read</translation>
    </message>
</context>
<context>
    <name>SelfCheck</name>
    <message>
        <source>Ayarlar dosyası yok: %1 (kurulum sihirbazı henüz çalışmadı)</source>
        <translation>No settings file: %1 (the set-up wizard has not run yet)</translation>
    </message>
    <message>
        <source>Ayarlar dosyası okunamıyor: %1</source>
        <translation>The settings file cannot be read: %1</translation>
    </message>
    <message>
        <source>Ayarlar dosyası bozuk: %1</source>
        <translation>The settings file is damaged: %1</translation>
    </message>
    <message>
        <source>Ayarlar okunuyor: %1</source>
        <translation>Settings readable: %1</translation>
    </message>
    <message>
        <source>Veritabanı ayarlanmamış (repositoryType)</source>
        <translation>No database configured (repositoryType)</translation>
    </message>
    <message>
        <source>Veritabanı dosyası yok: %1</source>
        <translation>No database file: %1</translation>
    </message>
    <message>
        <source>Veritabanı açılamıyor: %1 (%2)</source>
        <translation>The database does not open: %1 (%2)</translation>
    </message>
    <message>
        <source>Veritabanı açıldı ama tabloları yok: %1</source>
        <translation>The database opens but has no tables: %1</translation>
    </message>
    <message>
        <source>Veritabanı açılıyor: %1</source>
        <translation>Database opens: %1</translation>
    </message>
    <message>
        <source>%1 yok (cihaz takılı mı?)</source>
        <translation>%1 is missing (is the device plugged in?)</translation>
    </message>
    <message>
        <source>%1 bir cihaz değil</source>
        <translation>%1 is not a device</translation>
    </message>
    <message>
        <source>%1 için izin yok: kullanıcı '%2' grubuna eklenmeli ve oturum yeniden açılmalı</source>
        <translation>No access to %1: add the user to the group '%2' and log in again</translation>
    </message>
    <message>
        <source>%1: port ayarlanmamış</source>
        <translation>%1: no port configured</translation>
    </message>
    <message>
        <source>%1: port adresi anlaşılmadı: %2</source>
        <translation>%1: port address not understood: %2</translation>
    </message>
    <message>
        <source>%1: %2 açılamıyor %3</source>
        <translation>%1: %2 does not open %3</translation>
    </message>
    <message>
        <source>%1: %2 kullanılabilir</source>
        <translation>%1: %2 usable</translation>
    </message>
    <message>
        <source>Fiş yazıcısı</source>
        <translation>Receipt printer</translation>
    </message>
    <message>
        <source>Adisyon yazıcısı</source>
        <translation>Bill printer</translation>
    </message>
    <message>
        <source>Müşteri ekranı</source>
        <translation>Customer display</translation>
    </message>
    <message>
        <source>Barkod okuyucu</source>
        <translation>Barcode scanner</translation>
    </message>
    <message>
        <source>Terazi</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Arayan numara</source>
        <translation>Caller ID</translation>
    </message>
    <message>
        <source>Cihaz: ayarlı cihaz yok</source>
        <translation>Devices: none configured</translation>
    </message>
    <message>
        <source>Arka ofis: yok, ana terminalin verisi kullanılıyor</source>
        <translation>Back office: none, the main terminal's data are used</translation>
    </message>
    <message>
        <source>Arka ofise erişilemiyor: %1 (%2)</source>
        <translation>Back office not reachable: %1 (%2)</translation>
    </message>
    <message>
        <source>Arka ofis erişilebilir: %1</source>
        <translation>Back office reachable: %1</translation>
    </message>
    <message>
        <source>Arka ofise erişilemiyor: %1 (cevap yok)</source>
        <translation>Back office not reachable: %1 (no answer)</translation>
    </message>
    <message>
        <source>Arka ofis ayarlanmamış (backofficeType)</source>
        <translation>No back office configured (backofficeType)</translation>
    </message>
</context>
<context>
    <name>SerialKeyboard</name>
    <message>
        <source>Port geçişi yapılamadı </source>
        <translation>Could not switch to the port </translation>
    </message>
    <message>
        <source>Port açılamadı %1</source>
        <translation>The port %1 could not be opened</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>%1 başka bir aygıt tarafından kullanılıyor</source>
        <translation>%1 is in use by another device</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Kurulum Sihirbazı</source>
        <translation>Setup Wizard</translation>
    </message>
    <message>
        <source>Veritabanı</source>
        <translation>Repository</translation>
    </message>
    <message>
        <source>Arka Ofis</source>
        <translation>Back Office</translation>
    </message>
    <message>
        <source>Tercihler</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Verilerin tutulacağı yeri ve terminal numarasını girin.</source>
        <translation>Enter where the data is kept and the terminal number.</translation>
    </message>
    <message>
        <source>Menü ve kullanıcıların alınacağı arka ofisi seçin.</source>
        <translation>Choose the back office that supplies the menu and users.</translation>
    </message>
    <message>
        <source>Dil, yazı boyutu ve ekran ayarları.</source>
        <translation>Language, font size and screen settings.</translation>
    </message>
    <message>
        <source>Dil / Language</source>
        <translation>Language / Dil</translation>
    </message>
    <message>
        <source>Geri</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>İleri</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Bitir</source>
        <translation>Finish</translation>
    </message>
</context>
<context>
    <name>SlipActionsView</name>
    <message>
        <source>Belge İşlemleri</source>
        <translation>Document actions</translation>
    </message>
    <message>
        <source>Adisyonu basılan belge kilitli</source>
        <translation>The bill is printed: the document is locked</translation>
    </message>
    <message>
        <source>Kilit Aç</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>İkram İptal</source>
        <translation>Cancel treat</translation>
    </message>
    <message>
        <source>İkram</source>
        <translation>Treat</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>İndirim</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Ek Ücret</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Fiyat Düzenle</source>
        <translation>Edit price</translation>
    </message>
    <message>
        <source>Garson</source>
        <translation>Waiter</translation>
    </message>
    <message>
        <source>Kişi Sayısı</source>
        <translation>Guests</translation>
    </message>
    <message>
        <source>Pakete Çevir</source>
        <translation>To package</translation>
    </message>
    <message>
        <source>Mutfak Bildir</source>
        <translation>Send to kitchen</translation>
    </message>
    <message>
        <source>Terzi Fişi</source>
        <translation>Tailor slip</translation>
    </message>
    <message>
        <source>Adisyon</source>
        <translation>Bill</translation>
    </message>
    <message>
        <source>Masa Değiştir</source>
        <translation>Change table</translation>
    </message>
    <message>
        <source>Masaya Çevir</source>
        <translation>To the table</translation>
    </message>
</context>
<context>
    <name>TableSaleSelection</name>
    <message>
        <source>Seçimi Temizle</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>Paket Servis</source>
        <translation>Delivery</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Bekleyenler</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Ünvan, kod veya numara ile ara</source>
        <translation>Search by title, code or number</translation>
    </message>
    <message>
        <source>Müşteriler</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>Hata</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No %1  %2  %3  %4  (%5 satır)</source>
        <translation>No %1  %2  %3  %4  (%5 lines)</translation>
    </message>
    <message>
        <source>Bekleyenler (%1)</source>
        <translation>Waiting (%1)</translation>
    </message>
    <message>
        <source>Uyarı</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Belge zaten bu masada. Lütfen başka bir masa seçiniz.</source>
        <translation>The document is already at this table. Please choose another table.</translation>
    </message>
    <message>
        <source>Adisyon #%1 · %2 · %3</source>
        <translation>Bill #%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1: hangi hesap?</source>
        <translation>%1: which check?</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Uygulamanın güncelleştirilmiş sürümü %1 bulundu.
Güncelleştirme yapılsın mı?
Mevcut Sürüm %2</source>
        <translation>An updated version %1 of the application was found.
Install the update?
Current version %2</translation>
    </message>
    <message>
        <source>Uygulamanın güncelleştirilmiş (KRİTİK) sürümü %1 bulundu.
Güncelleştirme MUTLAKA yapılmalı.
Şimdi yapılsın mı?
Mevcut Sürüm %2</source>
        <translation>An updated (CRITICAL) version %1 of the application was found.
The update MUST be installed.
Install it now?
Current version %2</translation>
    </message>
</context>
<context>
    <name>VFDIPosWithKeyboard</name>
    <message>
        <source>Aratoplam:</source>
        <translation>Subtotal:</translation>
    </message>
    <message>
        <source>Ürün/Hizmet Girişi</source>
        <translation>Item entry</translation>
    </message>
    <message>
        <source>Bakiye   :</source>
        <translation>Balance  :</translation>
    </message>
    <message>
        <source>Ödeme İşleniyor...</source>
        <translation>Processing payment</translation>
    </message>
    <message>
        <source>Ödeme İşleniyor</source>
        <translation>Processing</translation>
    </message>
</context>
<context>
    <name>VfdPresenter</name>
    <message>
        <source>Ödenecek</source>
        <translation>Amount due</translation>
    </message>
    <message>
        <source>Kalan</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>Toplam</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>VkCallerBar</name>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Arayan: %1 (Hat %2)</source>
        <translation>Caller: %1 (line %2)</translation>
    </message>
    <message>
        <source>Paket satış başlatmak için dokunun</source>
        <translation>Touch to start a delivery sale</translation>
    </message>
</context>
<context>
    <name>VkChoiceDialog</name>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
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
    <name>VkMainWindow</name>
    <message>
        <source>[ Ayaküstü ]</source>
        <translation>[ Counter ]</translation>
    </message>
    <message>
        <source>[ Perakende ]</source>
        <translation>[ Walk-in ]</translation>
    </message>
    <message>
        <source>Toplam :</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Promosyon :</source>
        <translation>Promotion :</translation>
    </message>
    <message>
        <source>İndirim :</source>
        <translation>Discount :</translation>
    </message>
    <message>
        <source>Ödenen :</source>
        <translation>Paid :</translation>
    </message>
    <message>
        <source>Çekmece</source>
        <translation>Drawer</translation>
    </message>
    <message>
        <source>Beklet</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Kredi</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Ödeme</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Aramak için yazınız...</source>
        <translation>Type to search...</translation>
    </message>
    <message>
        <source>Sipariş</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>Paket</source>
        <translation>Delivery</translation>
    </message>
    <message>
        <source>Cvpsz</source>
        <translation>Missed</translation>
    </message>
    <message>
        <source>Miktar?</source>
        <translation>Quantity?</translation>
    </message>
    <message>
        <source>%1 Weigth(gr)</source>
        <translation>%1 Weight(g)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Arka Ofis bağlantısı sağlanamadı, senkronizasyonu gözardı ederek
devam etmek istiyor musunuz?</source>
        <translation>The back office could not be reached. Continue
without synchronising?</translation>
    </message>
    <message>
        <source>Arka Ofisden veri alınması gerekiyor. Başlatılsın mı?</source>
        <translation>Data must be fetched from the back office. Start now?</translation>
    </message>
    <message>
        <source>Uyarı</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Yerel sunucu/veritabanı üzerinde menü bulunmuyor.</source>
        <translation>There is no menu on the local server/database.</translation>
    </message>
    <message>
        <source>Arka Ofis bağlantısı yok ve veritabanı üzerinde menü de bulunmuyor.
Lütfen ayarları kontrol ediniz.</source>
        <translation>There is no back-office connection and no menu in the database.
Please check the settings.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Unknown content id</source>
        <translation>Unknown content id</translation>
    </message>
    <message>
        <source>e-Fiş</source>
        <translation>e-Receipt</translation>
    </message>
    <message>
        <source>%1 Belge</source>
        <translation>%1 Document</translation>
    </message>
    <message>
        <source>Oturumu sonlandırmak istediğinizden emin misiniz?</source>
        <translation>Do you really want to log off?</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Masa %1</source>
        <translation>Table %1</translation>
    </message>
    <message>
        <source>Adisyon</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>%1 kişi</source>
        <translation>%1 guests</translation>
    </message>
    <message>
        <source>Açık bir satış var. Telefon siparişi için önce bu satışı bekletin ya da kapatın.</source>
        <translation>A sale is open. Pause or close it before taking the phone order.</translation>
    </message>
    <message>
        <source>Terazi boş ya da yalnız dara gösteriyor.</source>
        <translation>The scale is empty or shows only a tare.</translation>
    </message>
    <message>
        <source>Teraziden ağırlık okunamadı (zaman aşımı ya da bağlantı yok).</source>
        <translation>No weight from the scale (timed out or not connected).</translation>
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
    <name>VkSectionTableListDelegate</name>
    <message>
        <source>Boş</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>%1 hesap</source>
        <translation>%1 checks</translation>
    </message>
    <message>
        <source>%1 kişi</source>
        <translation>%1 guests</translation>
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
<context>
    <name>VkTouchKeyboard</name>
    <message>
        <source>Sil</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Sonraki</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Önceki</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Büyük harf</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Sekme</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Boşluk</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>← Sol</source>
        <translation>← Left</translation>
    </message>
    <message>
        <source>Sağ →</source>
        <translation>Right →</translation>
    </message>
    <message>
        <source>↑ Yukarı</source>
        <translation>↑ Up</translation>
    </message>
    <message>
        <source>↓ Aşağı</source>
        <translation>↓ Down</translation>
    </message>
    <message>
        <source>Giriş</source>
        <translation>Enter</translation>
    </message>
</context>
</TS>