<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="tr">
<context>
    <name>BackOfficeDataImport</name>
    <message>
        <source>Data Import</source>
        <translation>Veri Aktarımı</translation>
    </message>
    <message>
        <source>Arka Ofis güncel verileri alınıyor...</source>
        <translation>Arka Ofis güncel verileri alınıyor...</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Veritabanı açık değil</source>
        <translation>Veritabanı açık değil</translation>
    </message>
</context>
<context>
    <name>BackOfficeSettingsView</name>
    <message>
        <source>Back Office</source>
        <translation>Arka Ofis</translation>
    </message>
    <message>
        <source>Menü, ürün ve kullanıcıların alınacağı arka ofisi seçin.</source>
        <translation>Menü, ürün ve kullanıcıların alınacağı arka ofisi seçin.</translation>
    </message>
    <message>
        <source>Arka Ofis Türü</source>
        <translation>Arka Ofis Türü</translation>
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
        <translation>Sektör</translation>
    </message>
    <message>
        <source>Restoran</source>
        <translation>Restoran</translation>
    </message>
    <message>
        <source>Kuruyemiş</source>
        <translation>Kuruyemiş</translation>
    </message>
    <message>
        <source>Giyim</source>
        <translation>Giyim</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>Market</translation>
    </message>
    <message>
        <source>E-Posta</source>
        <translation>E-Posta</translation>
    </message>
    <message>
        <source>API Anahtarı</source>
        <translation>API Anahtarı</translation>
    </message>
    <message>
        <source>Henüz Nimbora kullanmıyorsanız avantajlı üyelik için tıklayın</source>
        <translation>Henüz Nimbora kullanmıyorsanız avantajlı üyelik için tıklayın</translation>
    </message>
    <message>
        <source>Terminal ayarları...</source>
        <translation>Terminal ayarları...</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Bağlantıyı sına</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Aktar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Test Successful!
Store Name : %1</source>
        <translation>Test Başarılı!
Mağaza Adı : %1</translation>
    </message>
    <message>
        <source>Test Successful!</source>
        <translation>Test Başarılı!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Veritabanı açılamadı; önce veritabanı ayarlarını kaydedin.</source>
        <translation>Veritabanı açılamadı; önce veritabanı ayarlarını kaydedin.</translation>
    </message>
    <message>
        <source>Not implemented yet!</source>
        <translation>Henüz desteklenmiyor!</translation>
    </message>
</context>
<context>
    <name>BackOfficeSync</name>
    <message>
        <source>Arka Ofis bağlantısı kuruluyor...</source>
        <translation>Arka Ofis bağlantısı kuruluyor...</translation>
    </message>
    <message>
        <source>Arka Ofis bağlantısı sağlanamadı</source>
        <translation>Arka Ofis bağlantısı sağlanamadı</translation>
    </message>
    <message>
        <source>Arka Ofis bağlantısı kuruldu</source>
        <translation>Arka Ofis bağlantısı kuruldu</translation>
    </message>
    <message>
        <source>Kullanıcı ve Yetki bilgileri alınıyor...</source>
        <translation>Kullanıcı ve Yetki bilgileri alınıyor...</translation>
    </message>
    <message>
        <source>Kullanıcı ve Yetki bilgileri alındı</source>
        <translation>Kullanıcı ve Yetki bilgileri alındı</translation>
    </message>
    <message>
        <source>Menü ve Ürün bilgileri alınıyor...</source>
        <translation>Menü ve Ürün bilgileri alınıyor...</translation>
    </message>
    <message>
        <source>Menü ve Ürün bilgileri alındı</source>
        <translation>Menü ve Ürün bilgileri alındı</translation>
    </message>
</context>
<context>
    <name>BarcodePerkon</name>
    <message>
        <source>Port geçişi yapılamadı </source>
        <translation>Port geçişi yapılamadı </translation>
    </message>
    <message>
        <source>Port açılamadı </source>
        <translation>Port açılamadı </translation>
    </message>
</context>
<context>
    <name>BaseVfd</name>
    <message>
        <source>Tutar:</source>
        <translation>Tutar:</translation>
    </message>
    <message>
        <source>Port geçişi yapılamadı </source>
        <translation>Port geçişi yapılamadı </translation>
    </message>
    <message>
        <source>Port açılamadı %1</source>
        <translation>Port açılamadı %1</translation>
    </message>
</context>
<context>
    <name>BcBase</name>
    <message>
        <source>No repository is open</source>
        <translation>Açık bir veritabanı yok</translation>
    </message>
</context>
<context>
    <name>BcDemo</name>
    <message>
        <source>Error parsing json
%1
Position %2</source>
        <translation>JSON okunamadı
%1
Konum %2</translation>
    </message>
    <message>
        <source>Code rules skipped: not a list</source>
        <translation>Kod kuralları atlandı: liste değil</translation>
    </message>
    <message>
        <source>No demo contents found</source>
        <translation>Demo içeriği bulunamadı</translation>
    </message>
    <message>
        <source>no matching demo found with key</source>
        <translation>Bu anahtar için demo içeriği bulunamadı:</translation>
    </message>
    <message>
        <source>Couldnt download demo contents</source>
        <translation>Demo içeriği indirilemedi</translation>
    </message>
</context>
<context>
    <name>BcNimbora</name>
    <message>
        <source>Nimbora login answer is not readable</source>
        <translation>Nimbora giriş cevabı okunamadı</translation>
    </message>
    <message>
        <source>Nimbora login answer lacks the store details</source>
        <translation>Nimbora giriş cevabında mağaza bilgileri eksik</translation>
    </message>
    <message>
        <source>Nimbora sent no menu</source>
        <translation>Nimbora menü göndermedi</translation>
    </message>
    <message>
        <source>Nimbora den boş cevap alındı</source>
        <translation>Nimbora'dan boş cevap alındı</translation>
    </message>
    <message>
        <source>Nimbora den cevap alınamadı</source>
        <translation>Nimbora'dan cevap alınamadı</translation>
    </message>
    <message>
        <source>Nimbora den boş cevap alınamadı</source>
        <translation>Nimbora'dan menü cevabı alınamadı</translation>
    </message>
    <message>
        <source>Error parsing json
%1
Position %2</source>
        <translation>JSON okunamadı
%1
Konum %2</translation>
    </message>
</context>
<context>
    <name>CallerId</name>
    <message>
        <source>Port açılamadı </source>
        <translation>Port açılamadı </translation>
    </message>
    <message>
        <source>Cihaz başlatılamadı</source>
        <translation>Cihaz başlatılamadı</translation>
    </message>
</context>
<context>
    <name>CashDrawerIbmSurePos500</name>
    <message>
        <source>Port açılamadı</source>
        <translation>Port açılamadı</translation>
    </message>
    <message>
        <source>Porta yazılamadı</source>
        <translation>Porta yazılamadı</translation>
    </message>
</context>
<context>
    <name>CashDrawerPrinter</name>
    <message>
        <source>No active printer</source>
        <translation>Etkin yazıcı yok</translation>
    </message>
    <message>
        <source>Cant open cash drawer</source>
        <translation>Para çekmecesi açılamadı</translation>
    </message>
</context>
<context>
    <name>CashierReportView</name>
    <message>
        <source>Kasiyer Raporu</source>
        <translation>Kasiyer Raporu</translation>
    </message>
    <message>
        <source>Yazdır</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Oturum açmış bir kullanıcı yok; rapor yalnızca kendi satışlarınızı gösterir.</source>
        <translation>Oturum açmış bir kullanıcı yok; rapor yalnızca kendi satışlarınızı gösterir.</translation>
    </message>
    <message>
        <source>Rapor okunamadı.</source>
        <translation>Rapor okunamadı.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Rapor okunamadı: %1</source>
        <translation>Rapor okunamadı: %1</translation>
    </message>
</context>
<context>
    <name>DaoQuery</name>
    <message>
        <source>No column %1 in the result</source>
        <translation>Sonuçta %1 sütunu yok</translation>
    </message>
    <message>
        <source>No parameter %1 in the statement</source>
        <translation>İfadede %1 parametresi yok</translation>
    </message>
</context>
<context>
    <name>Db</name>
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
        <source>The transaction was aborted by an earlier error</source>
        <translation>İşlem daha önceki bir hata nedeniyle iptal edildi</translation>
    </message>
    <message>
        <source>the file stays in %1 mode</source>
        <translation>dosya %1 kipinde kalıyor</translation>
    </message>
    <message>
        <source>Write Ahead Log mode could not be switched on.</source>
        <translation>Write Ahead Log kipi etkinleştirilemedi.</translation>
    </message>
</context>
<context>
    <name>DepartmentDao</name>
    <message>
        <source>No free department code for tax rate %1</source>
        <translation>%1 KDV oranı için boş departman kodu kalmadı</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsView</name>
    <message>
        <source>Devices</source>
        <translation>Aygıtlar</translation>
    </message>
    <message>
        <source>Bu terminale bağlı aygıtların modelini ve portunu seçin; kaydetmeden önce Test ile deneyebilirsiniz.</source>
        <translation>Bu terminale bağlı aygıtların modelini ve portunu seçin; kaydetmeden önce Test ile deneyebilirsiniz.</translation>
    </message>
    <message>
        <source>Keyboard / VFD</source>
        <translation>Klavye / Gösterge</translation>
    </message>
    <message>
        <source>Barcode / Scale</source>
        <translation>Barkod / Terazi</translation>
    </message>
    <message>
        <source>CallerID / CashDrawer</source>
        <translation>Arayan No / Çekmece</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Yazıcılar</translation>
    </message>
    <message>
        <source>Fiscal Memory Unit</source>
        <translation>Mali Hafıza Birimi</translation>
    </message>
    <message>
        <source>Brand / Model</source>
        <translation>Marka / Model</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>Port Ayarları</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>(PC klavyesi)</source>
        <translation>(PC klavyesi)</translation>
    </message>
    <message>
        <source>(Yok)</source>
        <translation>(Yok)</translation>
    </message>
    <message>
        <source>POS Klavyesi</source>
        <translation>POS Klavyesi</translation>
    </message>
    <message>
        <source>Seach customer card value in Code field</source>
        <translation>Müşteri kartını Kod alanında da ara</translation>
    </message>
    <message>
        <source>Müşteri Göstergesi (VFD)</source>
        <translation>Müşteri Göstergesi (VFD)</translation>
    </message>
    <message>
        <source>Donanımsal akış denetimi (RTS/CTS)</source>
        <translation>Donanımsal akış denetimi (RTS/CTS)</translation>
    </message>
    <message>
        <source>Barkod Okuyucu</source>
        <translation>Barkod Okuyucu</translation>
    </message>
    <message>
        <source>Terazi</source>
        <translation>Terazi</translation>
    </message>
    <message>
        <source>Continous Read</source>
        <translation>Sürekli Okuma</translation>
    </message>
    <message>
        <source>Arayan Numara (CallerID)</source>
        <translation>Arayan Numara (CallerID)</translation>
    </message>
    <message>
        <source>Para Çekmecesi</source>
        <translation>Para Çekmecesi</translation>
    </message>
    <message>
        <source>Yazıcıya bağlı çekmece Yazıcılar sekmesindeki fiş yazıcısıyla (yoksa adisyon yazıcısıyla), göstergeye bağlı çekmece göstergenin portuyla açılır.</source>
        <translation>Yazıcıya bağlı çekmece Yazıcılar sekmesindeki fiş yazıcısıyla (yoksa adisyon yazıcısıyla), göstergeye bağlı çekmece göstergenin portuyla açılır.</translation>
    </message>
    <message>
        <source>Bill Printer</source>
        <translation>Adisyon Yazıcısı</translation>
    </message>
    <message>
        <source>Slip Printer</source>
        <translation>Fiş Yazıcısı</translation>
    </message>
    <message>
        <source>User Id</source>
        <translation>Kullanıcı No</translation>
    </message>
    <message>
        <source>User Password</source>
        <translation>Kullanıcı Şifresi</translation>
    </message>
    <message>
        <source>Admin Password</source>
        <translation>Yönetici Şifresi</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seri Numarası</translation>
    </message>
    <message>
        <source>Timeout (sec)</source>
        <translation>Zaman Aşımı (sn)</translation>
    </message>
    <message>
        <source>Batch Min Items</source>
        <translation>Toplu Gönderim En Az Ürün</translation>
    </message>
    <message>
        <source>Batch Item Mod</source>
        <translation>Toplu Gönderim Ürün Katı</translation>
    </message>
    <message>
        <source>Print Item Barcodes</source>
        <translation>Ürün Barkodlarını Yazdır</translation>
    </message>
    <message>
        <source>Print VAT info unless Fiscal Mode</source>
        <translation>Mali modda değilken KDV bilgisini yazdır</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Eşleştir</translation>
    </message>
    <message>
        <source>Migrate...</source>
        <translation>Taşı...</translation>
    </message>
    <message>
        <source>Bu sürümde mali hafıza birimi sürücüsü yok: eşleştirme ve taşıma, sürücüsü geldiğinde açılacak. Ayarlar şimdiden kaydedilir.</source>
        <translation>Bu sürümde mali hafıza birimi sürücüsü yok: eşleştirme ve taşıma, sürücüsü geldiğinde açılacak. Ayarlar şimdiden kaydedilir.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>%1 already used</source>
        <translation>%1 zaten kullanılıyor</translation>
    </message>
    <message>
        <source>Başarılı</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Test komutları gönderildi</source>
        <translation>Test komutları gönderildi</translation>
    </message>
    <message>
        <source>Cihaz modeli tanımlanmamış</source>
        <translation>Cihaz modeli tanımlanmamış</translation>
    </message>
    <message>
        <source>Bağlantı Hatası</source>
        <translation>Bağlantı Hatası</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Bilinmeyen Hata</translation>
    </message>
</context>
<context>
    <name>Devices</name>
    <message>
        <source>Default / Defined</source>
        <translation>Varsayılan / Tanımlı</translation>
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
    <name>FrmPrintDocument</name>
    <message>
        <source>Yazdır</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Çıktı hazırlanıyor...</source>
        <translation>Çıktı hazırlanıyor...</translation>
    </message>
    <message>
        <source>! Lütfen yazıcıya kağıt yerleştirin !</source>
        <translation>! Lütfen yazıcıya kağıt yerleştirin !</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Connecting to printer (%1)</source>
        <translation>Yazıcıya bağlanılıyor (%1)</translation>
    </message>
    <message>
        <source>Bağlantı Kurulamadı</source>
        <translation>Bağlantı Kurulamadı</translation>
    </message>
    <message>
        <source>Preparing Lines...</source>
        <translation>Satırlar hazırlanıyor...</translation>
    </message>
    <message>
        <source>Bitti!</source>
        <translation>Bitti!</translation>
    </message>
    <message>
        <source>%1. sayfa yazdırılıyor. (Toplam:%2)</source>
        <translation>%1. sayfa yazdırılıyor. (Toplam:%2)</translation>
    </message>
    <message>
        <source>%1. sayfa gönderildi. Yazılması bekleniyor!</source>
        <translation>%1. sayfa gönderildi. Yazılması bekleniyor!</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Yazdırma durduruluyor...</source>
        <translation>Yazdırma durduruluyor...</translation>
    </message>
    <message>
        <source>Yazdırılmadı</source>
        <translation>Yazdırılmadı</translation>
    </message>
</context>
<context>
    <name>IPort</name>
    <message>
        <source>Can't open %1, error code %2</source>
        <translation>%1 açılamadı, hata kodu %2</translation>
    </message>
</context>
<context>
    <name>ItemEntry</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>No Terminal ID set!</source>
        <translation>Terminal numarası tanımlı değil!</translation>
    </message>
    <message>
        <source>Insufficient privileges!</source>
        <translation>Yetkiniz yetersiz!</translation>
    </message>
    <message>
        <source>Please select a table first!</source>
        <translation>Lütfen önce bir masa seçiniz!</translation>
    </message>
    <message>
        <source>Document was locked. Please Unlock before editing!</source>
        <translation>Belge kilitlendi. Değiştirmeden önce kilidi açınız!</translation>
    </message>
    <message>
        <source>Document Started by another user!</source>
        <translation>Belge başka bir kullanıcı tarafından başlatıldı!</translation>
    </message>
    <message>
        <source>Invalid barcode entered!</source>
        <translation>Geçersiz barkod girildi!</translation>
    </message>
    <message>
        <source>Entered price is invalid for the product</source>
        <translation>Girilen fiyat ürün için geçersiz</translation>
    </message>
    <message>
        <source>Barcode not found</source>
        <translation>Barkod bulunamadı</translation>
    </message>
    <message>
        <source>Müşteriye bu ürün satılamaz</source>
        <translation>Müşteriye bu ürün satılamaz</translation>
    </message>
    <message>
        <source>Price?</source>
        <translation>Fiyat?</translation>
    </message>
    <message>
        <source> Unit Price</source>
        <translation> Birim Fiyat</translation>
    </message>
    <message>
        <source>Müşteri Satış Limiti Aşılıyor</source>
        <translation>Müşteri Satış Limiti Aşılıyor</translation>
    </message>
    <message>
        <source>Unable to add sale item</source>
        <translation>Satış satırı eklenemedi</translation>
    </message>
    <message>
        <source>Please Enter Customer Card
or Select a Customer!</source>
        <translation>Lütfen Müşteri Kartı Giriniz
veya Müşteri Seçiniz!</translation>
    </message>
</context>
<context>
    <name>ItemSelectedActionsView</name>
    <message>
        <source> %1 item(s) selected. Total : %2</source>
        <translation> %1 ürün seçildi. Toplam : %2</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>İkram İptal</source>
        <translation>İkram İptal</translation>
    </message>
    <message>
        <source>İkram</source>
        <translation>İkram</translation>
    </message>
    <message>
        <source>Sonlandır</source>
        <translation>Sonlandır</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Çıkar</source>
        <translation>Çıkar</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Fiyat Düzenle</source>
        <translation>Fiyat Düzenle</translation>
    </message>
    <message>
        <source>İndirim</source>
        <translation>İndirim</translation>
    </message>
    <message>
        <source>İade İptal</source>
        <translation>İade İptal</translation>
    </message>
    <message>
        <source>İade</source>
        <translation>İade</translation>
    </message>
    <message>
        <source>Ek Ücret</source>
        <translation>Ek Ücret</translation>
    </message>
    <message>
        <source>Opsiyonlar</source>
        <translation>Opsiyonlar</translation>
    </message>
    <message>
        <source>Birlikte Satılanlar</source>
        <translation>Birlikte Satılanlar</translation>
    </message>
    <message>
        <source>Garson</source>
        <translation>Garson</translation>
    </message>
    <message>
        <source>Parçala</source>
        <translation>Parçala</translation>
    </message>
    <message>
        <source>Masaya Çevir</source>
        <translation>Masaya Çevir</translation>
    </message>
    <message>
        <source>Pakete Çevir</source>
        <translation>Pakete Çevir</translation>
    </message>
    <message>
        <source>Mutfak Bildir</source>
        <translation>Mutfak Bildir</translation>
    </message>
    <message>
        <source>Adisyon</source>
        <translation>Adisyon</translation>
    </message>
    <message>
        <source>Masa Değiştir</source>
        <translation>Masa Değiştir</translation>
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
    <message>
        <source>Code rule %1 skipped: %2</source>
        <translation>Kod kuralı %1 atlandı: %2</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>önek</translation>
    </message>
    <message>
        <source>rule type</source>
        <translation>kural türü</translation>
    </message>
    <message>
        <source>product part length</source>
        <translation>ürün kısmı uzunluğu</translation>
    </message>
    <message>
        <source>value length</source>
        <translation>değer uzunluğu</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 eksik</translation>
    </message>
    <message>
        <source>kitchen printer codes</source>
        <translation>mutfak yazıcı kodları</translation>
    </message>
</context>
<context>
    <name>PaymentActions</name>
    <message>
        <source>Ödeme</source>
        <translation>Ödeme</translation>
    </message>
    <message>
        <source>Bu satış artık açık değil: başka bir yerde kapatılmış ya da iptal edilmiş.</source>
        <translation>Bu satış artık açık değil: başka bir yerde kapatılmış ya da iptal edilmiş.</translation>
    </message>
    <message>
        <source>Tutarı sıfırın altında olan bir satış burada kapatılamaz.</source>
        <translation>Tutarı sıfırın altında olan bir satış burada kapatılamaz.</translation>
    </message>
    <message>
        <source>Bu terminal için tanımlı ödeme hesabı yok.</source>
        <translation>Bu terminal için tanımlı ödeme hesabı yok.</translation>
    </message>
    <message>
        <source>Önce bir ödeme türü seçin.</source>
        <translation>Önce bir ödeme türü seçin.</translation>
    </message>
    <message>
        <source>Tutar sıfırdan büyük olmalı.</source>
        <translation>Tutar sıfırdan büyük olmalı.</translation>
    </message>
    <message>
        <source>Açık hesaba yazmak için önce satışa bir müşteri seçin.</source>
        <translation>Açık hesaba yazmak için önce satışa bir müşteri seçin.</translation>
    </message>
    <message>
        <source>Tutar zaten karşılandı; para üstü için ödemeyi değiştirin.</source>
        <translation>Tutar zaten karşılandı; para üstü için ödemeyi değiştirin.</translation>
    </message>
    <message>
        <source>%1 ile en çok %2 ödenebilir; fazlası yalnız nakitte para üstü olur.</source>
        <translation>%1 ile en çok %2 ödenebilir; fazlası yalnız nakitte para üstü olur.</translation>
    </message>
    <message>
        <source>Tutar sıfırdan büyük ve kalan tutardan küçük ya da ona eşit olmalı.</source>
        <translation>Tutar sıfırdan büyük ve kalan tutardan küçük ya da ona eşit olmalı.</translation>
    </message>
    <message>
        <source>Bu ödeme türünün bu terminalde bir hesabı yok.</source>
        <translation>Bu ödeme türünün bu terminalde bir hesabı yok.</translation>
    </message>
    <message>
        <source>Kartla ödenen tutar kalan tutarı aşamaz; para üstü yalnız nakitte verilir.</source>
        <translation>Kartla ödenen tutar kalan tutarı aşamaz; para üstü yalnız nakitte verilir.</translation>
    </message>
    <message>
        <source>Tutar zaten karşılandı; fazla ödemeyi kaldırın.</source>
        <translation>Tutar zaten karşılandı; fazla ödemeyi kaldırın.</translation>
    </message>
    <message>
        <source>Ödemeler tutarı karşılamıyor: %1 eksik.</source>
        <translation>Ödemeler tutarı karşılamıyor: %1 eksik.</translation>
    </message>
    <message>
        <source>Ödeme kaydedilemedi.</source>
        <translation>Ödeme kaydedilemedi.</translation>
    </message>
    <message>
        <source>Çekmece yanıt vermedi</source>
        <translation>Çekmece yanıt vermedi</translation>
    </message>
    <message>
        <source>Ödeme kaydedildi, ama çekmece açılamadı: %1</source>
        <translation>Ödeme kaydedildi, ama çekmece açılamadı: %1</translation>
    </message>
    <message>
        <source>Ödeme kaydedilemedi; hiçbir şey saklanmadı ve satış açık. Yeniden deneyebilirsiniz.</source>
        <translation>Ödeme kaydedilemedi; hiçbir şey saklanmadı ve satış açık. Yeniden deneyebilirsiniz.</translation>
    </message>
    <message>
        <source>Satış başka bir yerde değişti; kalan tutar yenilendi. Ödemeyi kontrol edip yeniden deneyin.</source>
        <translation>Satış başka bir yerde değişti; kalan tutar yenilendi. Ödemeyi kontrol edip yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>PaymentView</name>
    <message>
        <source>Ödeme</source>
        <translation>Ödeme</translation>
    </message>
    <message>
        <source>Para Üstü</source>
        <translation>Para Üstü</translation>
    </message>
    <message>
        <source>Tutar Gir</source>
        <translation>Tutar Gir</translation>
    </message>
    <message>
        <source>Ödemeyi Sil</source>
        <translation>Ödemeyi Sil</translation>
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
        <source>%1 tutarı</source>
        <translation>%1 tutarı</translation>
    </message>
    <message>
        <source>Tutar</source>
        <translation>Tutar</translation>
    </message>
    <message>
        <source>Önceden ödenen: %1</source>
        <translation>Önceden ödenen: %1</translation>
    </message>
    <message>
        <source>Kalan: %1</source>
        <translation>Kalan: %1</translation>
    </message>
    <message>
        <source>%1 kişiye böl</source>
        <translation>%1 kişiye böl</translation>
    </message>
    <message>
        <source>Bölünmedi</source>
        <translation>Bölünmedi</translation>
    </message>
    <message>
        <source>Tam: %1</source>
        <translation>Tam: %1</translation>
    </message>
    <message>
        <source>Alınan: %1</source>
        <translation>Alınan: %1</translation>
    </message>
    <message>
        <source>Eksik: %1</source>
        <translation>Eksik: %1</translation>
    </message>
</context>
<context>
    <name>PreferencesView</name>
    <message>
        <source>Trace</source>
        <translation>İz</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Hata Ayıklama</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Fatal</source>
        <translation>Ölümcül</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Main Screen</source>
        <translation>Ana Ekran</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Sistem Bilgisi</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Dil :</translation>
    </message>
    <message>
        <source>Font Size :</source>
        <translation>Yazı Boyutu :</translation>
    </message>
    <message>
        <source>Pixel Ratio :</source>
        <translation>Piksel Oranı :</translation>
    </message>
    <message>
        <source>-1: Auto, 0: Off, &gt;1.0: Pixel Ratio</source>
        <translation>-1: Otomatik, 0: Kapalı, &gt;1.0: Piksel Oranı</translation>
    </message>
    <message>
        <source>Use Virtual Keyboard</source>
        <translation>Ekran Klavyesini Kullan</translation>
    </message>
    <message>
        <source>Log Level :</source>
        <translation>Günlük Seviyesi :</translation>
    </message>
    <message>
        <source>Service Password :</source>
        <translation>Servis Şifresi :</translation>
    </message>
    <message>
        <source>Boş bırakılırsa değişmez</source>
        <translation>Boş bırakılırsa değişmez</translation>
    </message>
    <message>
        <source>Product Columns :</source>
        <translation>Ürün Sütunları :</translation>
    </message>
    <message>
        <source>Saled Items Touch-Click Time(ms) :</source>
        <translation>Satılan Ürün Dokunma Süresi(ms) :</translation>
    </message>
    <message>
        <source>Menu Products Touch-Click Time(ms) :</source>
        <translation>Menü Ürünleri Dokunma Süresi(ms) :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Günlüğü Temizle</translation>
    </message>
    <message>
        <source>Pixel Ratio : -1, 0 ya da 1.0 ile 8 arası bir sayı olmalı</source>
        <translation>Pixel Ratio : -1, 0 ya da 1.0 ile 8 arası bir sayı olmalı</translation>
    </message>
    <message>
        <source>Couldnt delete log file</source>
        <translation>Günlük dosyası silinemedi</translation>
    </message>
    <message>
        <source>Velkaro version:</source>
        <translation>Velkaro sürümü:</translation>
    </message>
    <message>
        <source>Log Path :</source>
        <translation>Günlük Yolu :</translation>
    </message>
    <message>
        <source>Screen count :</source>
        <translation>Ekran sayısı :</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Ad :</translation>
    </message>
    <message>
        <source>Is Primary :</source>
        <translation>Birincil :</translation>
    </message>
    <message>
        <source>Is Landscape :</source>
        <translation>Yatay :</translation>
    </message>
    <message>
        <source>Physical Size :</source>
        <translation>Fiziksel Boyut :</translation>
    </message>
    <message>
        <source>Resolution Size :</source>
        <translation>Çözünürlük :</translation>
    </message>
    <message>
        <source>Available Geometry :</source>
        <translation>Kullanılabilir Alan :</translation>
    </message>
    <message>
        <source>Available Virtual Geometry :</source>
        <translation>Kullanılabilir Sanal Alan :</translation>
    </message>
    <message>
        <source>Geometry :</source>
        <translation>Alan :</translation>
    </message>
    <message>
        <source>Virtual Geometry :</source>
        <translation>Sanal Alan :</translation>
    </message>
    <message>
        <source>Calculated DPI :</source>
        <translation>Hesaplanan DPI :</translation>
    </message>
    <message>
        <source>Screen Density :</source>
        <translation>Ekran Yoğunluğu :</translation>
    </message>
    <message>
        <source>Screen Type Const :</source>
        <translation>Ekran Tipi Sabiti :</translation>
    </message>
    <message>
        <source>Screen Size Inches :</source>
        <translation>Ekran Boyutu İnç :</translation>
    </message>
    <message>
        <source>Screen Size Const :</source>
        <translation>Ekran Boyutu Sabiti :</translation>
    </message>
    <message>
        <source>Screen SizeDetailed Const :</source>
        <translation>Ekran Ayrıntılı Boyut Sabiti :</translation>
    </message>
    <message>
        <source>Screen Size DP :</source>
        <translation>Ekran Boyutu DP :</translation>
    </message>
    <message>
        <source>Base Font Size :</source>
        <translation>Temel Yazı Boyutu :</translation>
    </message>
    <message>
        <source>100 dp to px w :</source>
        <translation>100 dp px gen :</translation>
    </message>
    <message>
        <source>100 dp to px h :</source>
        <translation>100 dp px yük :</translation>
    </message>
    <message>
        <source>Physical DPI :</source>
        <translation>Fiziksel DPI :</translation>
    </message>
    <message>
        <source>Logical DPI :</source>
        <translation>Mantıksal DPI :</translation>
    </message>
    <message>
        <source>Has Bluetooth Device :</source>
        <translation>Bluetooth Aygıtı Var :</translation>
    </message>
    <message>
        <source>Available Codecs :</source>
        <translation>Kullanılabilir Kodlamalar :</translation>
    </message>
    <message>
        <source>Log file doesnt exist</source>
        <translation>Günlük dosyası yok</translation>
    </message>
    <message>
        <source>Log file couldnt be opened</source>
        <translation>Günlük dosyası açılamadı</translation>
    </message>
    <message>
        <source>Evet</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>Hayır</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Ödeme bu terminalde alınır ve satış kapatılır</source>
        <translation>Ödeme bu terminalde alınır ve satış kapatılır</translation>
    </message>
</context>
<context>
    <name>PrintedForms</name>
    <message>
        <source>Müşteri   :</source>
        <translation>Müşteri   :</translation>
    </message>
    <message>
        <source>Adisyon No:</source>
        <translation>Adisyon No:</translation>
    </message>
    <message>
        <source>Paketçi   :</source>
        <translation>Paketçi   :</translation>
    </message>
    <message>
        <source>Bölüm / Masa</source>
        <translation>Bölüm / Masa</translation>
    </message>
    <message>
        <source>Adisyon No</source>
        <translation>Adisyon No</translation>
    </message>
    <message>
        <source>! ! ! İ P T A L ! ! !</source>
        <translation>! ! ! İ P T A L ! ! !</translation>
    </message>
    <message>
        <source>! ! ! T E K R A R ! ! !</source>
        <translation>! ! ! T E K R A R ! ! !</translation>
    </message>
    <message>
        <source>İlk Sipariş Zamanı :</source>
        <translation>İlk Sipariş Zamanı :</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>İKRAM</translation>
    </message>
    <message>
        <source>  B  I  L  L  - </source>
        <translation>  A  D  İ  S  Y  O  N  - </translation>
    </message>
    <message>
        <source>Divison / Table :</source>
        <translation>Bölüm / Masa     :</translation>
    </message>
    <message>
        <source>Müşteri :</source>
        <translation>Müşteri :</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>İNDİRİM</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>TOPLAM</translation>
    </message>
    <message>
        <source>PAYMENT TYPE:</source>
        <translation>ÖDEME TİPİ:</translation>
    </message>
    <message>
        <source>TAILOR SLIP - </source>
        <translation>TADİLAT FİŞİ - </translation>
    </message>
    <message>
        <source>Tarih / No    :</source>
        <translation>Tarih / No    :</translation>
    </message>
    <message>
        <source>Mağaza        :</source>
        <translation>Mağaza        :</translation>
    </message>
    <message>
        <source>Terminal      :</source>
        <translation>Terminal      :</translation>
    </message>
    <message>
        <source>Satış Asistanı:</source>
        <translation>Satış Asistanı:</translation>
    </message>
    <message>
        <source>Teslim Tarihi :</source>
        <translation>Teslim Tarihi :</translation>
    </message>
    <message>
        <source>YAPILACAK TADİLATLAR :</source>
        <translation>YAPILACAK TADİLATLAR :</translation>
    </message>
    <message>
        <source>* TADİLATLARINIZI TADİLAT BELGESİNİN İBRAZ EDİLMESİ</source>
        <translation>* TADİLATLARINIZI TADİLAT BELGESİNİN İBRAZ EDİLMESİ</translation>
    </message>
    <message>
        <source>HALİNDE TESLİM ALABİLİRSİNİZ.</source>
        <translation>HALİNDE TESLİM ALABİLİRSİNİZ.</translation>
    </message>
    <message>
        <source>* TESLİM TARİHİ İTİBARİ İLE BİR AY İÇERİSİNDE TESLİM</source>
        <translation>* TESLİM TARİHİ İTİBARİ İLE BİR AY İÇERİSİNDE TESLİM</translation>
    </message>
    <message>
        <source>ALINMAYAN ÜRÜNLERDEN FİRMAMIZ SORUMLU DEĞİLDİR.</source>
        <translation>ALINMAYAN ÜRÜNLERDEN FİRMAMIZ SORUMLU DEĞİLDİR.</translation>
    </message>
    <message>
        <source>* TADİLAT YAPILMIŞ ÜRÜNLERDE DEĞİŞİM İADE YAPILMAZ.</source>
        <translation>* TADİLAT YAPILMIŞ ÜRÜNLERDE DEĞİŞİM İADE YAPILMAZ.</translation>
    </message>
    <message>
        <source>! ! ! T A Ş I N D I ! ! !</source>
        <translation>! ! ! T A Ş I N D I ! ! !</translation>
    </message>
    <message>
        <source>Önceki masa :</source>
        <translation>Önceki masa :</translation>
    </message>
    <message>
        <source>SURCHARGE</source>
        <translation>EK ÜCRET</translation>
    </message>
    <message>
        <source>Nakit</source>
        <translation>Nakit</translation>
    </message>
    <message>
        <source>Kredi Kartı</source>
        <translation>Kredi Kartı</translation>
    </message>
    <message>
        <source>Yemek Kartı</source>
        <translation>Yemek Kartı</translation>
    </message>
    <message>
        <source>Döviz</source>
        <translation>Döviz</translation>
    </message>
    <message>
        <source>Açık Hesap</source>
        <translation>Açık Hesap</translation>
    </message>
    <message>
        <source>Ödeme</source>
        <translation>Ödeme</translation>
    </message>
    <message>
        <source>BİLGİ FİŞİ</source>
        <translation>BİLGİ FİŞİ</translation>
    </message>
    <message>
        <source>Masa</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Müşteri</source>
        <translation>Müşteri</translation>
    </message>
    <message>
        <source>Belge No</source>
        <translation>Belge No</translation>
    </message>
    <message>
        <source>Tarih</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Kasiyer</source>
        <translation>Kasiyer</translation>
    </message>
    <message>
        <source>PARA ÜSTÜ</source>
        <translation>PARA ÜSTÜ</translation>
    </message>
    <message>
        <source>Bilgi fişidir, mali değeri yoktur</source>
        <translation>Bilgi fişidir, mali değeri yoktur</translation>
    </message>
    <message>
        <source>Satışlar</source>
        <translation>Satışlar</translation>
    </message>
    <message>
        <source>Kapanan satış</source>
        <translation>Kapanan satış</translation>
    </message>
    <message>
        <source>Ödemeler</source>
        <translation>Ödemeler</translation>
    </message>
    <message>
        <source>Ödemeler toplamı</source>
        <translation>Ödemeler toplamı</translation>
    </message>
    <message>
        <source>Para üstü</source>
        <translation>Para üstü</translation>
    </message>
    <message>
        <source>İkram, indirim ve iptal</source>
        <translation>İkram, indirim ve iptal</translation>
    </message>
    <message>
        <source>İkram</source>
        <translation>İkram</translation>
    </message>
    <message>
        <source>Ek ücret</source>
        <translation>Ek ücret</translation>
    </message>
    <message>
        <source>İndirim</source>
        <translation>İndirim</translation>
    </message>
    <message>
        <source>İptal edilen fiş</source>
        <translation>İptal edilen fiş</translation>
    </message>
    <message>
        <source>İptal edilen satır</source>
        <translation>İptal edilen satır</translation>
    </message>
    <message>
        <source>KASİYER RAPORU</source>
        <translation>KASİYER RAPORU</translation>
    </message>
    <message>
        <source>Gün</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>Basım</source>
        <translation>Basım</translation>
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
    <message>
        <source>The database server cannot be reached</source>
        <translation>Veritabanı sunucusuna ulaşılamıyor</translation>
    </message>
    <message>
        <source>Unable to add sale item</source>
        <translation>Satış kalemi eklenemedi</translation>
    </message>
    <message>
        <source>Unable to read sale item from Repository</source>
        <translation>Satış kalemi veritabanından okunamadı</translation>
    </message>
    <message>
        <source>This sale is locked because its bill was printed; unlock it before changing it.</source>
        <translation>Bu satış, adisyonu yazdırıldığı için kilitli; değiştirmeden önce kilidini açın.</translation>
    </message>
    <message>
        <source>the prefix is not two digits</source>
        <translation>önek iki rakam değil</translation>
    </message>
    <message>
        <source>unknown rule type</source>
        <translation>bilinmeyen kural türü</translation>
    </message>
    <message>
        <source>product part longer than a barcode</source>
        <translation>ürün kısmı bir barkoddan uzun</translation>
    </message>
    <message>
        <source>value length outside 1-15</source>
        <translation>değer uzunluğu 1-15 aralığı dışında</translation>
    </message>
    <message>
        <source>the prefix has a rule already</source>
        <translation>bu önekin zaten bir kuralı var</translation>
    </message>
    <message>
        <source>Code rule %1 skipped: %2</source>
        <translation>Kod kuralı %1 atlandı: %2</translation>
    </message>
    <message>
        <source>Unable to add sale item: %1</source>
        <translation>Satış kalemi eklenemedi: %1</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>Kullanıcı kodu veya şifre hatalı</translation>
    </message>
    <message>
        <source>Kategori %1 bulunamadı</source>
        <translation>Kategori %1 bulunamadı</translation>
    </message>
    <message>
        <source>control characters in the kitchen printer codes</source>
        <translation>mutfak yazıcı kodlarında kontrol karakteri var</translation>
    </message>
    <message>
        <source>kitchen printer codes longer than %1 characters</source>
        <translation>mutfak yazıcı kodları %1 karakterden uzun</translation>
    </message>
    <message>
        <source>kitchen printer code %1 longer than %2 characters</source>
        <translation>mutfak yazıcı kodu %1, %2 karakterden uzun</translation>
    </message>
    <message>
        <source>Yazıcı kodu "%1" boş ya da %2 karakterden uzun</source>
        <translation>Yazıcı kodu "%1" boş ya da %2 karakterden uzun</translation>
    </message>
    <message>
        <source>Yazıcı kodu "%1" iki kez tanımlanmış</source>
        <translation>Yazıcı kodu "%1" iki kez tanımlanmış</translation>
    </message>
    <message>
        <source>Bir bölümün adı yok</source>
        <translation>Bir bölümün adı yok</translation>
    </message>
    <message>
        <source>Bölüm "%1" içinde adı olmayan bir masa var</source>
        <translation>Bölüm "%1" içinde adı olmayan bir masa var</translation>
    </message>
    <message>
        <source>Bölüm "%1" için yazıcı kuralı tanımsız bir yazıcıyı gösteriyor</source>
        <translation>Bölüm "%1" için yazıcı kuralı tanımsız bir yazıcıyı gösteriyor</translation>
    </message>
    <message>
        <source>Bu satış kapatılmış; artık değiştirilemez.</source>
        <translation>Bu satış kapatılmış; artık değiştirilemez.</translation>
    </message>
    <message>
        <source>Geçersiz arayan numarası: %1</source>
        <translation>Geçersiz arayan numarası: %1</translation>
    </message>
</context>
<context>
    <name>RPTerminal</name>
    <message>
        <source>This terminal does not create or change the tables of the shared database; the main terminal does.</source>
        <translation>Bu terminal ortak veritabanının tablolarını oluşturmaz veya değiştirmez; bunu ana terminal yapar.</translation>
    </message>
</context>
<context>
    <name>Repository</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>The database "%1" on %2 has no Velkaro tables yet. Start the main terminal first: it creates them.</source>
        <translation>%2 üzerindeki "%1" veritabanında henüz Velkaro tabloları yok. Önce ana terminali başlatın: tabloları o oluşturur.</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Veritabanı</translation>
    </message>
    <message>
        <source>The database "%1" on %2 has no Velkaro tables. Create them now?</source>
        <translation>%2 üzerindeki "%1" veritabanında Velkaro tabloları yok. Şimdi oluşturulsun mu?</translation>
    </message>
    <message>
        <source>The tables could not be created: %1</source>
        <translation>Tablolar oluşturulamadı: %1</translation>
    </message>
</context>
<context>
    <name>RepositorySettingsView</name>
    <message>
        <source>Repository</source>
        <translation>Veritabanı</translation>
    </message>
    <message>
        <source>Verilerin nerede tutulacağını seçin: bu terminalde tek dosya, ana terminalin PostgreSQL sunucusu ya da bir ana terminale bağlanan terminal.</source>
        <translation>Verilerin nerede tutulacağını seçin: bu terminalde tek dosya, ana terminalin PostgreSQL sunucusu ya da bir ana terminale bağlanan terminal.</translation>
    </message>
    <message>
        <source>Terminal No :</source>
        <translation>Terminal No :</translation>
    </message>
    <message>
        <source>Veritabanı Türü</source>
        <translation>Veritabanı Türü</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Tek</translation>
    </message>
    <message>
        <source>Main Terminal</source>
        <translation>Ana Terminal</translation>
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
        <translation>WAL Kipi</translation>
    </message>
    <message>
        <source>Dosya : %1</source>
        <translation>Dosya : %1</translation>
    </message>
    <message>
        <source>Delete Database</source>
        <translation>Veritabanını Sil</translation>
    </message>
    <message>
        <source>PostgreSQL Sunucusu</source>
        <translation>PostgreSQL Sunucusu</translation>
    </message>
    <message>
        <source>Ana Terminal</source>
        <translation>Ana Terminal</translation>
    </message>
    <message>
        <source>Host :</source>
        <translation>Sunucu :</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>User :</source>
        <translation>Kullanıcı :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Şifre :</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Bağlantıyı sına</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Veritabanı açılamadı; ayarları kontrol edin.</source>
        <translation>Veritabanı açılamadı; ayarları kontrol edin.</translation>
    </message>
    <message>
        <source>Onay</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>Veritabanı oluşturulsun mu?</source>
        <translation>Veritabanı oluşturulsun mu?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Klasöre yazılamıyor: %1</source>
        <translation>Klasöre yazılamıyor: %1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Test Successful!</source>
        <translation>Test Başarılı!</translation>
    </message>
    <message>
        <source>Test Failed!</source>
        <translation>Test Başarısız!</translation>
    </message>
    <message>
        <source>Database will be deleted. Are you sure?</source>
        <translation>Veritabanı silinecek. Emin misiniz?</translation>
    </message>
    <message>
        <source>This operation is unrecoverable. Are you sure?</source>
        <translation>Bu işlem geri alınamaz. Emin misiniz?</translation>
    </message>
    <message>
        <source>Database Deleted!</source>
        <translation>Veritabanı Silindi!</translation>
    </message>
    <message>
        <source>Terminal No boş bırakılamaz. Lütfen bu terminalin numarasını girin.</source>
        <translation>Terminal No boş bırakılamaz. Lütfen bu terminalin numarasını girin.</translation>
    </message>
</context>
<context>
    <name>SaleActions</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Insufficient privileges!</source>
        <translation>Yetkiniz yetersiz!</translation>
    </message>
    <message>
        <source>Couldnt print on %1</source>
        <translation>%1 yazıcısından çıktı alınamadı</translation>
    </message>
    <message>
        <source>Mutfak</source>
        <translation>Mutfak</translation>
    </message>
    <message>
        <source>%1 yazıcısına gönderilen sipariş kaydedilemedi; bir sonraki gönderimde tekrar basılabilir.</source>
        <translation>%1 yazıcısına gönderilen sipariş kaydedilemedi; bir sonraki gönderimde tekrar basılabilir.</translation>
    </message>
    <message>
        <source>No Bill Printer configured!</source>
        <translation>Adisyon yazıcısı tanımlı değil!</translation>
    </message>
    <message>
        <source>Adisyon basıldı ama kaydedilemedi; belge kilitlenmedi.</source>
        <translation>Adisyon basıldı ama kaydedilemedi; belge kilitlenmedi.</translation>
    </message>
    <message>
        <source>Document was locked. Please Unlock before editing!</source>
        <translation>Belge kilitlendi. Değiştirmeden önce kilidi açınız!</translation>
    </message>
    <message>
        <source>Enter Quantity To Add</source>
        <translation>Eklenecek Miktarı Giriniz</translation>
    </message>
    <message>
        <source>Enter Quantity To Subtract</source>
        <translation>Çıkarılacak Miktarı Giriniz</translation>
    </message>
    <message>
        <source>Items should not be empty. You can perform 'Cancel Receipt'</source>
        <translation>Belgede en az bir satır kalmalı. 'Fiş İptal' yapabilirsiniz</translation>
    </message>
    <message>
        <source>Selected items will be canceled.
Are you sure?</source>
        <translation>Seçili satırlar iptal edilecek.
Emin misiniz?</translation>
    </message>
    <message>
        <source>İşlem kaydedilemedi.</source>
        <translation>İşlem kaydedilemedi.</translation>
    </message>
    <message>
        <source>Selected items will be sold again.
Are you sure?</source>
        <translation>Seçili satırlar yeniden satılacak.
Emin misiniz?</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Do you want to UNLOCK this document?</source>
        <translation>Bu belgenin KİLİDİNİ açmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>Satırlar başka bir terminalde değişti; ekran yenilendi.</source>
        <translation>Satırlar başka bir terminalde değişti; ekran yenilendi.</translation>
    </message>
    <message>
        <source>Girilen değer geçersiz.</source>
        <translation>Girilen değer geçersiz.</translation>
    </message>
    <message>
        <source>Bu işlem bu satırlar için yapılamaz.</source>
        <translation>Bu işlem bu satırlar için yapılamaz.</translation>
    </message>
    <message>
        <source>İkram yalnız masa satışlarında yapılır.</source>
        <translation>İkram yalnız masa satışlarında yapılır.</translation>
    </message>
    <message>
        <source>Ek Ücret</source>
        <translation>Ek Ücret</translation>
    </message>
    <message>
        <source>İndirim</source>
        <translation>İndirim</translation>
    </message>
    <message>
        <source>İndirim oranı -100 ile 100 arasında olmalı.</source>
        <translation>İndirim oranı -100 ile 100 arasında olmalı.</translation>
    </message>
    <message>
        <source>İndirim tutarı satırların toplamını geçemez.</source>
        <translation>İndirim tutarı satırların toplamını geçemez.</translation>
    </message>
    <message>
        <source>İndirim uygulanacak satır yok.</source>
        <translation>İndirim uygulanacak satır yok.</translation>
    </message>
    <message>
        <source>Yeni Birim Fiyatı</source>
        <translation>Yeni Birim Fiyatı</translation>
    </message>
    <message>
        <source>Fiyat sıfır olamaz.</source>
        <translation>Fiyat sıfır olamaz.</translation>
    </message>
    <message>
        <source>Kısmen iptal edilmiş satırın fiyatı değiştirilemez.</source>
        <translation>Kısmen iptal edilmiş satırın fiyatı değiştirilemez.</translation>
    </message>
    <message>
        <source>Bu satışın ürünleri için fiyat listesi yok.</source>
        <translation>Bu satışın ürünleri için fiyat listesi yok.</translation>
    </message>
    <message>
        <source>Liste fiyatı</source>
        <translation>Liste fiyatı</translation>
    </message>
    <message>
        <source>Fiyat listesi %1</source>
        <translation>Fiyat listesi %1</translation>
    </message>
    <message>
        <source>Fiyat Listesi</source>
        <translation>Fiyat Listesi</translation>
    </message>
    <message>
        <source>Belge Notu</source>
        <translation>Belge Notu</translation>
    </message>
    <message>
        <source>Kişi Sayısı</source>
        <translation>Kişi Sayısı</translation>
    </message>
    <message>
        <source>Kişi sayısı 1 ile 99 arasında olmalı.</source>
        <translation>Kişi sayısı 1 ile 99 arasında olmalı.</translation>
    </message>
    <message>
        <source>Garson yok</source>
        <translation>Garson yok</translation>
    </message>
    <message>
        <source>Garson</source>
        <translation>Garson</translation>
    </message>
    <message>
        <source>Seçilen garson etkin bir kullanıcı değil.</source>
        <translation>Seçilen garson etkin bir kullanıcı değil.</translation>
    </message>
    <message>
        <source>Seçenekler için tek bir satır seçiniz.</source>
        <translation>Seçenekler için tek bir satır seçiniz.</translation>
    </message>
    <message>
        <source>Bu ürünün seçenekleri yok.</source>
        <translation>Bu ürünün seçenekleri yok.</translation>
    </message>
    <message>
        <source>Yalnızca masadaki bir satış taşınabilir.</source>
        <translation>Yalnızca masadaki bir satış taşınabilir.</translation>
    </message>
    <message>
        <source>Satış zaten bu masada.</source>
        <translation>Satış zaten bu masada.</translation>
    </message>
    <message>
        <source>Masa bulunamadı.</source>
        <translation>Masa bulunamadı.</translation>
    </message>
    <message>
        <source>Ayrılacak miktar</source>
        <translation>Ayrılacak miktar</translation>
    </message>
    <message>
        <source>Tüm satırlar ayrılamaz; masayı taşıyın.</source>
        <translation>Tüm satırlar ayrılamaz; masayı taşıyın.</translation>
    </message>
    <message>
        <source>Alt satırları olan bir satırın bir kısmı ayrılamaz.</source>
        <translation>Alt satırları olan bir satırın bir kısmı ayrılamaz.</translation>
    </message>
    <message>
        <source>Belge silinecek.
Emin misiniz?</source>
        <translation>Belge silinecek.
Emin misiniz?</translation>
    </message>
    <message>
        <source>Masa Değiştir</source>
        <translation>Masa Değiştir</translation>
    </message>
    <message>
        <source>Seçilen masanın adisyonu basılmış; önce o masada kilidi açınız.</source>
        <translation>Seçilen masanın adisyonu basılmış; önce o masada kilidi açınız.</translation>
    </message>
</context>
<context>
    <name>SaleDao</name>
    <message>
        <source>The next document number could not be read</source>
        <translation>Sıradaki belge numarası okunamadı</translation>
    </message>
    <message>
        <source>Bu satıştan ödeme alındı; tutarı alınan ödemenin altına inemez.</source>
        <translation>Bu satıştan ödeme alındı; tutarı alınan ödemenin altına inemez.</translation>
    </message>
</context>
<context>
    <name>Scale</name>
    <message>
        <source>Port geçişi yapılamadı </source>
        <translation>Port geçişi yapılamadı </translation>
    </message>
    <message>
        <source>Port açılamadı </source>
        <translation>Port açılamadı </translation>
    </message>
    <message>
        <source>Zaman Aşımı</source>
        <translation>Zaman Aşımı</translation>
    </message>
    <message>
        <source>Değer Okunamadı</source>
        <translation>Değer Okunamadı</translation>
    </message>
</context>
<context>
    <name>SelfCheck</name>
    <message>
        <source>Ayarlar dosyası yok: %1 (kurulum sihirbazı henüz çalışmadı)</source>
        <translation>Ayarlar dosyası yok: %1 (kurulum sihirbazı henüz çalışmadı)</translation>
    </message>
    <message>
        <source>Ayarlar dosyası okunamıyor: %1</source>
        <translation>Ayarlar dosyası okunamıyor: %1</translation>
    </message>
    <message>
        <source>Ayarlar dosyası bozuk: %1</source>
        <translation>Ayarlar dosyası bozuk: %1</translation>
    </message>
    <message>
        <source>Ayarlar okunuyor: %1</source>
        <translation>Ayarlar okunuyor: %1</translation>
    </message>
    <message>
        <source>Veritabanı ayarlanmamış (repositoryType)</source>
        <translation>Veritabanı ayarlanmamış (repositoryType)</translation>
    </message>
    <message>
        <source>Veritabanı dosyası yok: %1</source>
        <translation>Veritabanı dosyası yok: %1</translation>
    </message>
    <message>
        <source>Veritabanı açılamıyor: %1 (%2)</source>
        <translation>Veritabanı açılamıyor: %1 (%2)</translation>
    </message>
    <message>
        <source>Veritabanı açıldı ama tabloları yok: %1</source>
        <translation>Veritabanı açıldı ama tabloları yok: %1</translation>
    </message>
    <message>
        <source>Veritabanı açılıyor: %1</source>
        <translation>Veritabanı açılıyor: %1</translation>
    </message>
    <message>
        <source>%1 yok (cihaz takılı mı?)</source>
        <translation>%1 yok (cihaz takılı mı?)</translation>
    </message>
    <message>
        <source>%1 bir cihaz değil</source>
        <translation>%1 bir cihaz değil</translation>
    </message>
    <message>
        <source>%1 için izin yok: kullanıcı '%2' grubuna eklenmeli ve oturum yeniden açılmalı</source>
        <translation>%1 için izin yok: kullanıcı '%2' grubuna eklenmeli ve oturum yeniden açılmalı</translation>
    </message>
    <message>
        <source>%1: port ayarlanmamış</source>
        <translation>%1: port ayarlanmamış</translation>
    </message>
    <message>
        <source>%1: port adresi anlaşılmadı: %2</source>
        <translation>%1: port adresi anlaşılmadı: %2</translation>
    </message>
    <message>
        <source>%1: %2 açılamıyor %3</source>
        <translation>%1: %2 açılamıyor %3</translation>
    </message>
    <message>
        <source>%1: %2 kullanılabilir</source>
        <translation>%1: %2 kullanılabilir</translation>
    </message>
    <message>
        <source>Fiş yazıcısı</source>
        <translation>Fiş yazıcısı</translation>
    </message>
    <message>
        <source>Adisyon yazıcısı</source>
        <translation>Adisyon yazıcısı</translation>
    </message>
    <message>
        <source>Müşteri ekranı</source>
        <translation>Müşteri ekranı</translation>
    </message>
    <message>
        <source>Barkod okuyucu</source>
        <translation>Barkod okuyucu</translation>
    </message>
    <message>
        <source>Terazi</source>
        <translation>Terazi</translation>
    </message>
    <message>
        <source>Arayan numara</source>
        <translation>Arayan numara</translation>
    </message>
    <message>
        <source>Cihaz: ayarlı cihaz yok</source>
        <translation>Cihaz: ayarlı cihaz yok</translation>
    </message>
    <message>
        <source>Arka ofis: yok, ana terminalin verisi kullanılıyor</source>
        <translation>Arka ofis: yok, ana terminalin verisi kullanılıyor</translation>
    </message>
    <message>
        <source>Arka ofise erişilemiyor: %1 (%2)</source>
        <translation>Arka ofise erişilemiyor: %1 (%2)</translation>
    </message>
    <message>
        <source>Arka ofis erişilebilir: %1</source>
        <translation>Arka ofis erişilebilir: %1</translation>
    </message>
    <message>
        <source>Arka ofise erişilemiyor: %1 (cevap yok)</source>
        <translation>Arka ofise erişilemiyor: %1 (cevap yok)</translation>
    </message>
    <message>
        <source>Arka ofis ayarlanmamış (backofficeType)</source>
        <translation>Arka ofis ayarlanmamış (backofficeType)</translation>
    </message>
</context>
<context>
    <name>SerialKeyboard</name>
    <message>
        <source>Port geçişi yapılamadı </source>
        <translation>Port geçişi yapılamadı </translation>
    </message>
    <message>
        <source>Port açılamadı %1</source>
        <translation>Port açılamadı %1</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>%1 başka bir aygıt tarafından kullanılıyor</source>
        <translation>%1 başka bir aygıt tarafından kullanılıyor</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Kurulum Sihirbazı</source>
        <translation>Kurulum Sihirbazı</translation>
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
        <source>Tercihler</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Verilerin tutulacağı yeri ve terminal numarasını girin.</source>
        <translation>Verilerin tutulacağı yeri ve terminal numarasını girin.</translation>
    </message>
    <message>
        <source>Menü ve kullanıcıların alınacağı arka ofisi seçin.</source>
        <translation>Menü ve kullanıcıların alınacağı arka ofisi seçin.</translation>
    </message>
    <message>
        <source>Dil, yazı boyutu ve ekran ayarları.</source>
        <translation>Dil, yazı boyutu ve ekran ayarları.</translation>
    </message>
    <message>
        <source>Dil / Language</source>
        <translation>Dil / Language</translation>
    </message>
    <message>
        <source>Geri</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>İleri</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Bitir</source>
        <translation>Bitir</translation>
    </message>
</context>
<context>
    <name>SlipActionsView</name>
    <message>
        <source>Belge İşlemleri</source>
        <translation>Belge İşlemleri</translation>
    </message>
    <message>
        <source>Adisyonu basılan belge kilitli</source>
        <translation>Adisyonu basılan belge kilitli</translation>
    </message>
    <message>
        <source>Kilit Aç</source>
        <translation>Kilit Aç</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>İkram İptal</source>
        <translation>İkram İptal</translation>
    </message>
    <message>
        <source>İkram</source>
        <translation>İkram</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>İndirim</source>
        <translation>İndirim</translation>
    </message>
    <message>
        <source>Ek Ücret</source>
        <translation>Ek Ücret</translation>
    </message>
    <message>
        <source>Fiyat Düzenle</source>
        <translation>Fiyat Düzenle</translation>
    </message>
    <message>
        <source>Garson</source>
        <translation>Garson</translation>
    </message>
    <message>
        <source>Kişi Sayısı</source>
        <translation>Kişi Sayısı</translation>
    </message>
    <message>
        <source>Pakete Çevir</source>
        <translation>Pakete Çevir</translation>
    </message>
    <message>
        <source>Mutfak Bildir</source>
        <translation>Mutfak Bildir</translation>
    </message>
    <message>
        <source>Terzi Fişi</source>
        <translation>Terzi Fişi</translation>
    </message>
    <message>
        <source>Adisyon</source>
        <translation>Adisyon</translation>
    </message>
    <message>
        <source>Masa Değiştir</source>
        <translation>Masa Değiştir</translation>
    </message>
    <message>
        <source>Masaya Çevir</source>
        <translation>Masaya Çevir</translation>
    </message>
</context>
<context>
    <name>TableSaleSelection</name>
    <message>
        <source>Seçimi Temizle</source>
        <translation>Seçimi Temizle</translation>
    </message>
    <message>
        <source>Paket Servis</source>
        <translation>Paket Servis</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Bekleyenler</source>
        <translation>Bekleyenler</translation>
    </message>
    <message>
        <source>Ünvan, kod veya numara ile ara</source>
        <translation>Ünvan, kod veya numara ile ara</translation>
    </message>
    <message>
        <source>Müşteriler</source>
        <translation>Müşteriler</translation>
    </message>
    <message>
        <source>Hata</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>No %1  %2  %3  %4  (%5 satır)</source>
        <translation>No %1  %2  %3  %4  (%5 satır)</translation>
    </message>
    <message>
        <source>Bekleyenler (%1)</source>
        <translation>Bekleyenler (%1)</translation>
    </message>
    <message>
        <source>Uyarı</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Belge zaten bu masada. Lütfen başka bir masa seçiniz.</source>
        <translation>Belge zaten bu masada. Lütfen başka bir masa seçiniz.</translation>
    </message>
    <message>
        <source>Adisyon #%1 · %2 · %3</source>
        <translation>Adisyon #%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1: hangi hesap?</source>
        <translation>%1: hangi hesap?</translation>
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
<context>
    <name>VFDIPosWithKeyboard</name>
    <message>
        <source>Aratoplam:</source>
        <translation>Aratoplam:</translation>
    </message>
    <message>
        <source>Ürün/Hizmet Girişi</source>
        <translation>Ürün/Hizmet Girişi</translation>
    </message>
    <message>
        <source>Bakiye   :</source>
        <translation>Bakiye   :</translation>
    </message>
    <message>
        <source>Ödeme İşleniyor...</source>
        <translation>Ödeme İşleniyor...</translation>
    </message>
    <message>
        <source>Ödeme İşleniyor</source>
        <translation>Ödeme İşleniyor</translation>
    </message>
</context>
<context>
    <name>VfdPresenter</name>
    <message>
        <source>Ödenecek</source>
        <translation>Ödenecek</translation>
    </message>
    <message>
        <source>Kalan</source>
        <translation>Kalan</translation>
    </message>
    <message>
        <source>Toplam</source>
        <translation>Toplam</translation>
    </message>
</context>
<context>
    <name>VkCallerBar</name>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Arayan: %1 (Hat %2)</source>
        <translation>Arayan: %1 (Hat %2)</translation>
    </message>
    <message>
        <source>Paket satış başlatmak için dokunun</source>
        <translation>Paket satış başlatmak için dokunun</translation>
    </message>
</context>
<context>
    <name>VkChoiceDialog</name>
    <message>
        <source>Vazgeç</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>Tamam</translation>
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
    <name>VkMainWindow</name>
    <message>
        <source>[ Ayaküstü ]</source>
        <translation>[ Ayaküstü ]</translation>
    </message>
    <message>
        <source>[ Perakende ]</source>
        <translation>[ Perakende ]</translation>
    </message>
    <message>
        <source>Toplam :</source>
        <translation>Toplam :</translation>
    </message>
    <message>
        <source>Promosyon :</source>
        <translation>Promosyon :</translation>
    </message>
    <message>
        <source>İndirim :</source>
        <translation>İndirim :</translation>
    </message>
    <message>
        <source>Ödenen :</source>
        <translation>Ödenen :</translation>
    </message>
    <message>
        <source>Çekmece</source>
        <translation>Çekmece</translation>
    </message>
    <message>
        <source>Beklet</source>
        <translation>Beklet</translation>
    </message>
    <message>
        <source>Kredi</source>
        <translation>Kredi</translation>
    </message>
    <message>
        <source>Ödeme</source>
        <translation>Ödeme</translation>
    </message>
    <message>
        <source>Aramak için yazınız...</source>
        <translation>Aramak için yazınız...</translation>
    </message>
    <message>
        <source>Sipariş</source>
        <translation>Sipariş</translation>
    </message>
    <message>
        <source>Paket</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>Cvpsz</source>
        <translation>Cvpsz</translation>
    </message>
    <message>
        <source>Miktar?</source>
        <translation>Miktar?</translation>
    </message>
    <message>
        <source>%1 Weigth(gr)</source>
        <translation>%1 Ağırlık(gr)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Arka Ofis bağlantısı sağlanamadı, senkronizasyonu gözardı ederek
devam etmek istiyor musunuz?</source>
        <translation>Arka Ofis bağlantısı sağlanamadı, senkronizasyonu gözardı ederek
devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Arka Ofisden veri alınması gerekiyor. Başlatılsın mı?</source>
        <translation>Arka Ofisden veri alınması gerekiyor. Başlatılsın mı?</translation>
    </message>
    <message>
        <source>Uyarı</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Yerel sunucu/veritabanı üzerinde menü bulunmuyor.</source>
        <translation>Yerel sunucu/veritabanı üzerinde menü bulunmuyor.</translation>
    </message>
    <message>
        <source>Arka Ofis bağlantısı yok ve veritabanı üzerinde menü de bulunmuyor.
Lütfen ayarları kontrol ediniz.</source>
        <translation>Arka Ofis bağlantısı yok ve veritabanı üzerinde menü de bulunmuyor.
Lütfen ayarları kontrol ediniz.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Unknown content id</source>
        <translation>Bilinmeyen içerik numarası</translation>
    </message>
    <message>
        <source>e-Fiş</source>
        <translation>e-Fiş</translation>
    </message>
    <message>
        <source>%1 Belge</source>
        <translation>%1 Belge</translation>
    </message>
    <message>
        <source>Oturumu sonlandırmak istediğinizden emin misiniz?</source>
        <translation>Oturumu sonlandırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Masa %1</source>
        <translation>Masa %1</translation>
    </message>
    <message>
        <source>Adisyon</source>
        <translation>Adisyon</translation>
    </message>
    <message>
        <source>%1 kişi</source>
        <translation>%1 kişi</translation>
    </message>
    <message>
        <source>Açık bir satış var. Telefon siparişi için önce bu satışı bekletin ya da kapatın.</source>
        <translation>Açık bir satış var. Telefon siparişi için önce bu satışı bekletin ya da kapatın.</translation>
    </message>
    <message>
        <source>Terazi boş ya da yalnız dara gösteriyor.</source>
        <translation>Terazi boş ya da yalnız dara gösteriyor.</translation>
    </message>
    <message>
        <source>Teraziden ağırlık okunamadı (zaman aşımı ya da bağlantı yok).</source>
        <translation>Teraziden ağırlık okunamadı (zaman aşımı ya da bağlantı yok).</translation>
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
    <name>VkSectionTableListDelegate</name>
    <message>
        <source>Boş</source>
        <translation>Boş</translation>
    </message>
    <message>
        <source>%1 hesap</source>
        <translation>%1 hesap</translation>
    </message>
    <message>
        <source>%1 kişi</source>
        <translation>%1 kişi</translation>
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
<context>
    <name>VkTouchKeyboard</name>
    <message>
        <source>Sil</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Sonraki</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Önceki</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Büyük harf</source>
        <translation>Büyük harf</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Sekme</source>
        <translation>Sekme</translation>
    </message>
    <message>
        <source>Boşluk</source>
        <translation>Boşluk</translation>
    </message>
    <message>
        <source>← Sol</source>
        <translation>← Sol</translation>
    </message>
    <message>
        <source>Sağ →</source>
        <translation>Sağ →</translation>
    </message>
    <message>
        <source>↑ Yukarı</source>
        <translation>↑ Yukarı</translation>
    </message>
    <message>
        <source>↓ Aşağı</source>
        <translation>↓ Aşağı</translation>
    </message>
    <message>
        <source>Giriş</source>
        <translation>Giriş</translation>
    </message>
</context>
</TS>