<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="az">
<context>
    <name>BackOfficeDataImport</name>
    <message>
        <source>Data Import</source>
        <translation>Məlumat idxalı</translation>
    </message>
    <message>
        <source>Arka Ofis güncel verileri alınıyor...</source>
        <translation>Arxa ofisin cari məlumatları alınır...</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Veritabanı açık değil</source>
        <translation>Verilənlər bazası açıq deyil</translation>
    </message>
</context>
<context>
    <name>BackOfficeSettingsView</name>
    <message>
        <source>Back Office</source>
        <translation>Arxa Ofis</translation>
    </message>
    <message>
        <source>Menü, ürün ve kullanıcıların alınacağı arka ofisi seçin.</source>
        <translation>Menyu, məhsul və istifadəçilərin alınacağı arxa ofisi seçin.</translation>
    </message>
    <message>
        <source>Arka Ofis Türü</source>
        <translation>Arxa Ofis Növü</translation>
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
        <translation>Sektor</translation>
    </message>
    <message>
        <source>Restoran</source>
        <translation>Restoran</translation>
    </message>
    <message>
        <source>Kuruyemiş</source>
        <translation>Quru meyvə</translation>
    </message>
    <message>
        <source>Giyim</source>
        <translation>Geyim</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>Market</translation>
    </message>
    <message>
        <source>E-Posta</source>
        <translation>E-poçt</translation>
    </message>
    <message>
        <source>API Anahtarı</source>
        <translation>API Açarı</translation>
    </message>
    <message>
        <source>Henüz Nimbora kullanmıyorsanız avantajlı üyelik için tıklayın</source>
        <translation>Hələ Nimbora istifadə etmirsinizsə, sərfəli üzvlük üçün klikləyin</translation>
    </message>
    <message>
        <source>Terminal ayarları...</source>
        <translation>Terminal ayarları...</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Bağlantını yoxla</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İdxal et</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Yadda saxla</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uğurlu</translation>
    </message>
    <message>
        <source>Test Successful!
Store Name : %1</source>
        <translation>Test Uğurlu!
Mağaza Adı : %1</translation>
    </message>
    <message>
        <source>Test Successful!</source>
        <translation>Test Uğurlu!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Xəta</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Xəbərdarlıq</translation>
    </message>
    <message>
        <source>Veritabanı açılamadı; önce veritabanı ayarlarını kaydedin.</source>
        <translation>Verilənlər bazası açıla bilmədi; əvvəlcə bazanın ayarlarını yadda saxlayın.</translation>
    </message>
    <message>
        <source>Not implemented yet!</source>
        <translation>Hələ dəstəklənmir!</translation>
    </message>
</context>
<context>
    <name>BackOfficeSync</name>
    <message>
        <source>Arka Ofis bağlantısı kuruluyor...</source>
        <translation>Arxa ofislə bağlantı qurulur...</translation>
    </message>
    <message>
        <source>Arka Ofis bağlantısı sağlanamadı</source>
        <translation>Arxa ofislə bağlantı qurula bilmədi</translation>
    </message>
    <message>
        <source>Arka Ofis bağlantısı kuruldu</source>
        <translation>Arxa ofislə bağlantı quruldu</translation>
    </message>
    <message>
        <source>Kullanıcı ve Yetki bilgileri alınıyor...</source>
        <translation>İstifadəçi və səlahiyyət məlumatları alınır...</translation>
    </message>
    <message>
        <source>Kullanıcı ve Yetki bilgileri alındı</source>
        <translation>İstifadəçi və səlahiyyət məlumatları alındı</translation>
    </message>
    <message>
        <source>Menü ve Ürün bilgileri alınıyor...</source>
        <translation>Menyu və məhsul məlumatları alınır...</translation>
    </message>
    <message>
        <source>Menü ve Ürün bilgileri alındı</source>
        <translation>Menyu və məhsul məlumatları alındı</translation>
    </message>
</context>
<context>
    <name>BarcodePerkon</name>
    <message>
        <source>Port geçişi yapılamadı </source>
        <translation>Porta keçid edilə bilmədi </translation>
    </message>
    <message>
        <source>Port açılamadı </source>
        <translation>Port açıla bilmədi </translation>
    </message>
</context>
<context>
    <name>BaseVfd</name>
    <message>
        <source>Tutar:</source>
        <translation>Məbləğ:</translation>
    </message>
    <message>
        <source>Port geçişi yapılamadı </source>
        <translation>Port keçidi alınmadı </translation>
    </message>
    <message>
        <source>Port açılamadı %1</source>
        <translation>Port açıla bilmədi %1</translation>
    </message>
</context>
<context>
    <name>BcBase</name>
    <message>
        <source>No repository is open</source>
        <translation>Açıq verilənlər bazası yoxdur</translation>
    </message>
</context>
<context>
    <name>BcDemo</name>
    <message>
        <source>Error parsing json
%1
Position %2</source>
        <translation>JSON oxuna bilmədi
%1
Mövqe %2</translation>
    </message>
    <message>
        <source>Code rules skipped: not a list</source>
        <translation>Kod qaydaları buraxıldı: siyahı deyil</translation>
    </message>
    <message>
        <source>No demo contents found</source>
        <translation>Demo məzmunu tapılmadı</translation>
    </message>
    <message>
        <source>no matching demo found with key</source>
        <translation>Bu açar üçün demo məzmunu tapılmadı:</translation>
    </message>
    <message>
        <source>Couldnt download demo contents</source>
        <translation>Demo məzmunu endirilə bilmədi</translation>
    </message>
</context>
<context>
    <name>BcNimbora</name>
    <message>
        <source>Nimbora login answer is not readable</source>
        <translation>Nimbora giriş cavabı oxuna bilmədi</translation>
    </message>
    <message>
        <source>Nimbora login answer lacks the store details</source>
        <translation>Nimbora giriş cavabında mağaza məlumatları yoxdur</translation>
    </message>
    <message>
        <source>Nimbora sent no menu</source>
        <translation>Nimbora menyu göndərmədi</translation>
    </message>
    <message>
        <source>Nimbora den boş cevap alındı</source>
        <translation>Nimbora-dan boş cavab alındı</translation>
    </message>
    <message>
        <source>Nimbora den cevap alınamadı</source>
        <translation>Nimbora-dan cavab alına bilmədi</translation>
    </message>
    <message>
        <source>Nimbora den boş cevap alınamadı</source>
        <translation>Nimbora-dan menyu cavabı alına bilmədi</translation>
    </message>
    <message>
        <source>Error parsing json
%1
Position %2</source>
        <translation>JSON oxuna bilmədi
%1
Mövqe %2</translation>
    </message>
</context>
<context>
    <name>CallerId</name>
    <message>
        <source>Port açılamadı </source>
        <translation>Port açıla bilmədi </translation>
    </message>
    <message>
        <source>Cihaz başlatılamadı</source>
        <translation>Cihaz başladıla bilmədi</translation>
    </message>
</context>
<context>
    <name>CashDrawerIbmSurePos500</name>
    <message>
        <source>Port açılamadı</source>
        <translation>Port açıla bilmədi</translation>
    </message>
    <message>
        <source>Porta yazılamadı</source>
        <translation>Porta yazıla bilmədi</translation>
    </message>
</context>
<context>
    <name>CashDrawerPrinter</name>
    <message>
        <source>No active printer</source>
        <translation>Aktiv printer yoxdur</translation>
    </message>
    <message>
        <source>Cant open cash drawer</source>
        <translation>Pul qutusu açıla bilmədi</translation>
    </message>
</context>
<context>
    <name>CashierReportView</name>
    <message>
        <source>Kasiyer Raporu</source>
        <translation>Kassir hesabatı</translation>
    </message>
    <message>
        <source>Yazdır</source>
        <translation>Çap et</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Oturum açmış bir kullanıcı yok; rapor yalnızca kendi satışlarınızı gösterir.</source>
        <translation>Daxil olmuş istifadəçi yoxdur; hesabat yalnız öz satışlarınızı göstərir.</translation>
    </message>
    <message>
        <source>Rapor okunamadı.</source>
        <translation>Hesabat oxuna bilmədi.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Xəta</translation>
    </message>
    <message>
        <source>Rapor okunamadı: %1</source>
        <translation>Hesabat oxuna bilmədi: %1</translation>
    </message>
</context>
<context>
    <name>DaoQuery</name>
    <message>
        <source>No column %1 in the result</source>
        <translation>Nəticədə %1 sütunu yoxdur</translation>
    </message>
    <message>
        <source>No parameter %1 in the statement</source>
        <translation>İfadədə %1 parametri yoxdur</translation>
    </message>
</context>
<context>
    <name>Db</name>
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
        <source>The transaction was aborted by an earlier error</source>
        <translation>Əməliyyat əvvəlki xəta səbəbindən ləğv edildi</translation>
    </message>
    <message>
        <source>the file stays in %1 mode</source>
        <translation>fayl %1 rejimində qalır</translation>
    </message>
    <message>
        <source>Write Ahead Log mode could not be switched on.</source>
        <translation>Write Ahead Log rejimi aktivləşdirilə bilmədi.</translation>
    </message>
</context>
<context>
    <name>DepartmentDao</name>
    <message>
        <source>No free department code for tax rate %1</source>
        <translation>%1 ƏDV dərəcəsi üçün boş şöbə kodu qalmadı</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsView</name>
    <message>
        <source>Devices</source>
        <translation>Cihazlar</translation>
    </message>
    <message>
        <source>Bu terminale bağlı aygıtların modelini ve portunu seçin; kaydetmeden önce Test ile deneyebilirsiniz.</source>
        <translation>Bu terminala qoşulan cihazların modelini və portunu seçin; yadda saxlamadan əvvəl Test ilə yoxlaya bilərsiniz.</translation>
    </message>
    <message>
        <source>Keyboard / VFD</source>
        <translation>Klaviatura / Displey</translation>
    </message>
    <message>
        <source>Barcode / Scale</source>
        <translation>Barkod / Tərəzi</translation>
    </message>
    <message>
        <source>CallerID / CashDrawer</source>
        <translation>Zəng edən / Kassa qutusu</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Printerlər</translation>
    </message>
    <message>
        <source>Fiscal Memory Unit</source>
        <translation>Fiskal yaddaş bloku</translation>
    </message>
    <message>
        <source>Brand / Model</source>
        <translation>Marka / Model</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>Port ayarları</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>(PC klavyesi)</source>
        <translation>(PC klaviaturası)</translation>
    </message>
    <message>
        <source>(Yok)</source>
        <translation>(Yoxdur)</translation>
    </message>
    <message>
        <source>POS Klavyesi</source>
        <translation>POS klaviaturası</translation>
    </message>
    <message>
        <source>Seach customer card value in Code field</source>
        <translation>Müştəri kartını Kod sahəsində də axtar</translation>
    </message>
    <message>
        <source>Müşteri Göstergesi (VFD)</source>
        <translation>Müştəri displeyi (VFD)</translation>
    </message>
    <message>
        <source>Donanımsal akış denetimi (RTS/CTS)</source>
        <translation>Aparat axın nəzarəti (RTS/CTS)</translation>
    </message>
    <message>
        <source>Barkod Okuyucu</source>
        <translation>Barkod oxuyucu</translation>
    </message>
    <message>
        <source>Terazi</source>
        <translation>Tərəzi</translation>
    </message>
    <message>
        <source>Continous Read</source>
        <translation>Davamlı oxuma</translation>
    </message>
    <message>
        <source>Arayan Numara (CallerID)</source>
        <translation>Zəng edən nömrə (CallerID)</translation>
    </message>
    <message>
        <source>Para Çekmecesi</source>
        <translation>Pul qutusu</translation>
    </message>
    <message>
        <source>Yazıcıya bağlı çekmece Yazıcılar sekmesindeki fiş yazıcısıyla (yoksa adisyon yazıcısıyla), göstergeye bağlı çekmece göstergenin portuyla açılır.</source>
        <translation>Printerə qoşulan qutu Printerlər bölməsindəki çek printeri ilə (yoxdursa hesab printeri ilə), displeyə qoşulan qutu displeyin portu ilə açılır.</translation>
    </message>
    <message>
        <source>Bill Printer</source>
        <translation>Hesab printeri</translation>
    </message>
    <message>
        <source>Slip Printer</source>
        <translation>Çek printeri</translation>
    </message>
    <message>
        <source>User Id</source>
        <translation>İstifadəçi ID</translation>
    </message>
    <message>
        <source>User Password</source>
        <translation>İstifadəçi şifrəsi</translation>
    </message>
    <message>
        <source>Admin Password</source>
        <translation>Admin şifrəsi</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriya nömrəsi</translation>
    </message>
    <message>
        <source>Timeout (sec)</source>
        <translation>Gözləmə müddəti (san)</translation>
    </message>
    <message>
        <source>Batch Min Items</source>
        <translation>Toplu göndərmə ən az məhsul</translation>
    </message>
    <message>
        <source>Batch Item Mod</source>
        <translation>Toplu göndərmə məhsul modu</translation>
    </message>
    <message>
        <source>Print Item Barcodes</source>
        <translation>Məhsul barkodlarını çap et</translation>
    </message>
    <message>
        <source>Print VAT info unless Fiscal Mode</source>
        <translation>Fiskal rejimdə deyilsə ƏDV məlumatını çap et</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Cütləşdir</translation>
    </message>
    <message>
        <source>Migrate...</source>
        <translation>Köçür...</translation>
    </message>
    <message>
        <source>Bu sürümde mali hafıza birimi sürücüsü yok: eşleştirme ve taşıma, sürücüsü geldiğinde açılacak. Ayarlar şimdiden kaydedilir.</source>
        <translation>Bu versiyada fiskal yaddaş bloku sürücüsü yoxdur: cütləşdirmə və köçürmə sürücü gələndə açılacaq. Ayarlar indidən yadda saxlanılır.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Yenilə</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Yadda saxla</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Xəta</translation>
    </message>
    <message>
        <source>%1 already used</source>
        <translation>%1 artıq istifadə olunur</translation>
    </message>
    <message>
        <source>Başarılı</source>
        <translation>Uğurlu</translation>
    </message>
    <message>
        <source>Test komutları gönderildi</source>
        <translation>Test əmrləri göndərildi</translation>
    </message>
    <message>
        <source>Cihaz modeli tanımlanmamış</source>
        <translation>Cihaz modeli təyin edilməyib</translation>
    </message>
    <message>
        <source>Bağlantı Hatası</source>
        <translation>Bağlantı xətası</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Naməlum xəta</translation>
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
    <message>
        <source>Vazgeç</source>
        <translation>İmtina</translation>
    </message>
    <message>
        <source>Yazdırma durduruluyor...</source>
        <translation>Çap dayandırılır...</translation>
    </message>
    <message>
        <source>Yazdırılmadı</source>
        <translation>Çap edilmədi</translation>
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
    <name>ItemEntry</name>
    <message>
        <source>Error</source>
        <translation>Xəta</translation>
    </message>
    <message>
        <source>No Terminal ID set!</source>
        <translation>Terminal nömrəsi təyin edilməyib!</translation>
    </message>
    <message>
        <source>Insufficient privileges!</source>
        <translation>Səlahiyyətiniz kifayət deyil!</translation>
    </message>
    <message>
        <source>Please select a table first!</source>
        <translation>Zəhmət olmasa əvvəlcə masa seçin!</translation>
    </message>
    <message>
        <source>Document was locked. Please Unlock before editing!</source>
        <translation>Sənəd kilidlənib. Dəyişməzdən əvvəl kilidi açın!</translation>
    </message>
    <message>
        <source>Document Started by another user!</source>
        <translation>Sənəd başqa istifadəçi tərəfindən başladılıb!</translation>
    </message>
    <message>
        <source>Invalid barcode entered!</source>
        <translation>Yanlış barkod daxil edildi!</translation>
    </message>
    <message>
        <source>Entered price is invalid for the product</source>
        <translation>Daxil edilən qiymət məhsul üçün yanlışdır</translation>
    </message>
    <message>
        <source>Barcode not found</source>
        <translation>Barkod tapılmadı</translation>
    </message>
    <message>
        <source>Müşteriye bu ürün satılamaz</source>
        <translation>Bu məhsul müştəriyə satıla bilməz</translation>
    </message>
    <message>
        <source>Price?</source>
        <translation>Qiymət?</translation>
    </message>
    <message>
        <source> Unit Price</source>
        <translation> Vahid qiyməti</translation>
    </message>
    <message>
        <source>Müşteri Satış Limiti Aşılıyor</source>
        <translation>Müştərinin satış limiti aşılır</translation>
    </message>
    <message>
        <source>Unable to add sale item</source>
        <translation>Satış sətri əlavə edilə bilmədi</translation>
    </message>
    <message>
        <source>Please Enter Customer Card
or Select a Customer!</source>
        <translation>Zəhmət olmasa müştəri kartını daxil edin
və ya müştəri seçin!</translation>
    </message>
</context>
<context>
    <name>ItemSelectedActionsView</name>
    <message>
        <source> %1 item(s) selected. Total : %2</source>
        <translation> %1 məhsul seçildi. Cəmi : %2</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>İmtina</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Qeyd</translation>
    </message>
    <message>
        <source>İkram İptal</source>
        <translation>İkramı ləğv et</translation>
    </message>
    <message>
        <source>İkram</source>
        <translation>İkram</translation>
    </message>
    <message>
        <source>Sonlandır</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Əlavə et</translation>
    </message>
    <message>
        <source>Çıkar</source>
        <translation>Çıxar</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Fiyat Düzenle</source>
        <translation>Qiyməti dəyiş</translation>
    </message>
    <message>
        <source>İndirim</source>
        <translation>Endirim</translation>
    </message>
    <message>
        <source>İade İptal</source>
        <translation>Qaytarmanı ləğv et</translation>
    </message>
    <message>
        <source>İade</source>
        <translation>Qaytarma</translation>
    </message>
    <message>
        <source>Ek Ücret</source>
        <translation>Əlavə haqq</translation>
    </message>
    <message>
        <source>Opsiyonlar</source>
        <translation>Seçimlər</translation>
    </message>
    <message>
        <source>Birlikte Satılanlar</source>
        <translation>Birlikdə satılanlar</translation>
    </message>
    <message>
        <source>Garson</source>
        <translation>Ofisiant</translation>
    </message>
    <message>
        <source>Parçala</source>
        <translation>Böl</translation>
    </message>
    <message>
        <source>Masaya Çevir</source>
        <translation>Masaya çevir</translation>
    </message>
    <message>
        <source>Pakete Çevir</source>
        <translation>Paketə çevir</translation>
    </message>
    <message>
        <source>Mutfak Bildir</source>
        <translation>Mətbəxə göndər</translation>
    </message>
    <message>
        <source>Adisyon</source>
        <translation>Hesab</translation>
    </message>
    <message>
        <source>Masa Değiştir</source>
        <translation>Masanı dəyiş</translation>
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
    <name>MenuRecordCheck</name>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 mətn deyil</translation>
    </message>
    <message>
        <source>%1 is neither a text nor a number</source>
        <translation>%1 nə mətn, nə də ədəddir</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 tam ədəd deyil</translation>
    </message>
    <message>
        <source>%1 is a number too long to be exact; it must be sent as text</source>
        <translation>%1 dəqiq saxlanıla bilməyəcək qədər uzun ədəddir; mətn kimi göndərilməlidir</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ədəd deyil</translation>
    </message>
    <message>
        <source>%1 out of range</source>
        <translation>%1 aralıqdan kənardadır</translation>
    </message>
    <message>
        <source>%1 is not a list</source>
        <translation>%1 siyahı deyil</translation>
    </message>
    <message>
        <source>Product %1 in %2 skipped: %3</source>
        <translation>%2 daxilindəki məhsul %1 buraxıldı: %3</translation>
    </message>
    <message>
        <source>not a record</source>
        <translation>qeyd deyil</translation>
    </message>
    <message>
        <source>product code</source>
        <translation>məhsul kodu</translation>
    </message>
    <message>
        <source>name</source>
        <translation>ad</translation>
    </message>
    <message>
        <source>no product code</source>
        <translation>məhsul kodu yoxdur</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>adı yoxdur</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>vahid</translation>
    </message>
    <message>
        <source>unit count</source>
        <translation>vahid sayı</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>qiymət yoxdur</translation>
    </message>
    <message>
        <source>price is not a number</source>
        <translation>qiymət ədəd deyil</translation>
    </message>
    <message>
        <source>negative price</source>
        <translation>mənfi qiymət</translation>
    </message>
    <message>
        <source>price out of range</source>
        <translation>qiymət aralıqdan kənardadır</translation>
    </message>
    <message>
        <source>no VAT rate</source>
        <translation>ƏDV dərəcəsi yoxdur</translation>
    </message>
    <message>
        <source>VAT rate</source>
        <translation>ƏDV dərəcəsi</translation>
    </message>
    <message>
        <source>picture list</source>
        <translation>şəkil siyahısı</translation>
    </message>
    <message>
        <source>Category %1 skipped: %2</source>
        <translation>Kateqoriya %1 buraxıldı: %2</translation>
    </message>
    <message>
        <source>code</source>
        <translation>kod</translation>
    </message>
    <message>
        <source>group list</source>
        <translation>qrup siyahısı</translation>
    </message>
    <message>
        <source>Group %1 in category %2 skipped: %3</source>
        <translation>%2 kateqoriyasındakı qrup %1 buraxıldı: %3</translation>
    </message>
    <message>
        <source>product list</source>
        <translation>məhsul siyahısı</translation>
    </message>
    <message>
        <source>Code rule %1 skipped: %2</source>
        <translation>Kod qaydası %1 buraxıldı: %2</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>prefiks</translation>
    </message>
    <message>
        <source>rule type</source>
        <translation>qayda növü</translation>
    </message>
    <message>
        <source>product part length</source>
        <translation>məhsul hissəsinin uzunluğu</translation>
    </message>
    <message>
        <source>value length</source>
        <translation>dəyər uzunluğu</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 yoxdur</translation>
    </message>
    <message>
        <source>kitchen printer codes</source>
        <translation>mətbəx printer kodları</translation>
    </message>
</context>
<context>
    <name>PaymentActions</name>
    <message>
        <source>Ödeme</source>
        <translation>Ödəniş</translation>
    </message>
    <message>
        <source>Bu satış artık açık değil: başka bir yerde kapatılmış ya da iptal edilmiş.</source>
        <translation>Bu satış artıq açıq deyil: başqa yerdə bağlanıb və ya ləğv edilib.</translation>
    </message>
    <message>
        <source>Tutarı sıfırın altında olan bir satış burada kapatılamaz.</source>
        <translation>Məbləği sıfırdan aşağı olan satış burada bağlana bilməz.</translation>
    </message>
    <message>
        <source>Bu terminal için tanımlı ödeme hesabı yok.</source>
        <translation>Bu terminal üçün ödəniş hesabı təyin edilməyib.</translation>
    </message>
    <message>
        <source>Önce bir ödeme türü seçin.</source>
        <translation>Əvvəlcə ödəniş növünü seçin.</translation>
    </message>
    <message>
        <source>Tutar sıfırdan büyük olmalı.</source>
        <translation>Məbləğ sıfırdan böyük olmalıdır.</translation>
    </message>
    <message>
        <source>Açık hesaba yazmak için önce satışa bir müşteri seçin.</source>
        <translation>Açıq hesaba yazmaq üçün əvvəlcə satışa müştəri seçin.</translation>
    </message>
    <message>
        <source>Tutar zaten karşılandı; para üstü için ödemeyi değiştirin.</source>
        <translation>Məbləğ artıq ödənilib; qalıq üçün ödənişi dəyişin.</translation>
    </message>
    <message>
        <source>%1 ile en çok %2 ödenebilir; fazlası yalnız nakitte para üstü olur.</source>
        <translation>%1 ilə ən çox %2 ödənilə bilər; qalıq yalnız nağdda verilir.</translation>
    </message>
    <message>
        <source>Tutar sıfırdan büyük ve kalan tutardan küçük ya da ona eşit olmalı.</source>
        <translation>Məbləğ sıfırdan böyük və qalan məbləğdən çox olmamalıdır.</translation>
    </message>
    <message>
        <source>Bu ödeme türünün bu terminalde bir hesabı yok.</source>
        <translation>Bu ödəniş növünün bu terminalda hesabı yoxdur.</translation>
    </message>
    <message>
        <source>Kartla ödenen tutar kalan tutarı aşamaz; para üstü yalnız nakitte verilir.</source>
        <translation>Kartla ödənilən məbləğ qalan məbləği keçə bilməz; qalıq yalnız nağdda verilir.</translation>
    </message>
    <message>
        <source>Tutar zaten karşılandı; fazla ödemeyi kaldırın.</source>
        <translation>Məbləğ artıq ödənilib; artıq ödənişi silin.</translation>
    </message>
    <message>
        <source>Ödemeler tutarı karşılamıyor: %1 eksik.</source>
        <translation>Ödənişlər məbləği qarşılamır: %1 çatışmır.</translation>
    </message>
    <message>
        <source>Ödeme kaydedilemedi.</source>
        <translation>Ödəniş yadda saxlanıla bilmədi.</translation>
    </message>
    <message>
        <source>Çekmece yanıt vermedi</source>
        <translation>Siyirmə cavab vermədi</translation>
    </message>
    <message>
        <source>Ödeme kaydedildi, ama çekmece açılamadı: %1</source>
        <translation>Ödəniş yadda saxlanıldı, amma siyirmə açılmadı: %1</translation>
    </message>
    <message>
        <source>Ödeme kaydedilemedi; hiçbir şey saklanmadı ve satış açık. Yeniden deneyebilirsiniz.</source>
        <translation>Ödəniş yadda saxlanıla bilmədi; heç nə saxlanılmadı və satış açıqdır. Yenidən cəhd edə bilərsiniz.</translation>
    </message>
    <message>
        <source>Satış başka bir yerde değişti; kalan tutar yenilendi. Ödemeyi kontrol edip yeniden deneyin.</source>
        <translation>Satış başqa yerdə dəyişdi; qalan məbləğ yeniləndi. Ödənişi yoxlayıb yenidən cəhd edin.</translation>
    </message>
</context>
<context>
    <name>PaymentView</name>
    <message>
        <source>Ödeme</source>
        <translation>Ödəniş</translation>
    </message>
    <message>
        <source>Para Üstü</source>
        <translation>Qalıq</translation>
    </message>
    <message>
        <source>Tutar Gir</source>
        <translation>Məbləğ daxil et</translation>
    </message>
    <message>
        <source>Ödemeyi Sil</source>
        <translation>Ödənişi sil</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>İmtina</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>%1 tutarı</source>
        <translation>%1 məbləği</translation>
    </message>
    <message>
        <source>Tutar</source>
        <translation>Məbləğ</translation>
    </message>
    <message>
        <source>Önceden ödenen: %1</source>
        <translation>Əvvəl ödənilib: %1</translation>
    </message>
    <message>
        <source>Kalan: %1</source>
        <translation>Qalan: %1</translation>
    </message>
    <message>
        <source>%1 kişiye böl</source>
        <translation>%1 nəfərə böl</translation>
    </message>
    <message>
        <source>Bölünmedi</source>
        <translation>Bölünməyib</translation>
    </message>
    <message>
        <source>Tam: %1</source>
        <translation>Tam: %1</translation>
    </message>
    <message>
        <source>Alınan: %1</source>
        <translation>Alınıb: %1</translation>
    </message>
    <message>
        <source>Eksik: %1</source>
        <translation>Çatışmır: %1</translation>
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
        <translation>Sazlama</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Məlumat</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Xəbərdarlıq</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Xəta</translation>
    </message>
    <message>
        <source>Fatal</source>
        <translation>Ölümcül</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Söndürülüb</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Seçimlər</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ümumi</translation>
    </message>
    <message>
        <source>Main Screen</source>
        <translation>Əsas Ekran</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Sistem Məlumatı</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Dil :</translation>
    </message>
    <message>
        <source>Font Size :</source>
        <translation>Şrift Ölçüsü :</translation>
    </message>
    <message>
        <source>Pixel Ratio :</source>
        <translation>Piksel Nisbəti :</translation>
    </message>
    <message>
        <source>-1: Auto, 0: Off, &gt;1.0: Pixel Ratio</source>
        <translation>-1: Avtomatik, 0: Söndürülüb, &gt;1.0: Piksel Nisbəti</translation>
    </message>
    <message>
        <source>Use Virtual Keyboard</source>
        <translation>Ekran Klaviaturasından İstifadə Et</translation>
    </message>
    <message>
        <source>Log Level :</source>
        <translation>Jurnal Səviyyəsi :</translation>
    </message>
    <message>
        <source>Service Password :</source>
        <translation>Servis Şifrəsi :</translation>
    </message>
    <message>
        <source>Boş bırakılırsa değişmez</source>
        <translation>Boş qalarsa dəyişmir</translation>
    </message>
    <message>
        <source>Product Columns :</source>
        <translation>Məhsul Sütunları :</translation>
    </message>
    <message>
        <source>Saled Items Touch-Click Time(ms) :</source>
        <translation>Satılan Məhsul Toxunma Müddəti(ms) :</translation>
    </message>
    <message>
        <source>Menu Products Touch-Click Time(ms) :</source>
        <translation>Menyu Məhsulları Toxunma Müddəti(ms) :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Yadda saxla</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Jurnalı Təmizlə</translation>
    </message>
    <message>
        <source>Pixel Ratio : -1, 0 ya da 1.0 ile 8 arası bir sayı olmalı</source>
        <translation>Piksel Nisbəti : -1, 0 və ya 1.0 ilə 8 arası ədəd olmalıdır</translation>
    </message>
    <message>
        <source>Couldnt delete log file</source>
        <translation>Jurnal faylı silinə bilmədi</translation>
    </message>
    <message>
        <source>Velkaro version:</source>
        <translation>Velkaro versiyası:</translation>
    </message>
    <message>
        <source>Log Path :</source>
        <translation>Jurnal Yolu :</translation>
    </message>
    <message>
        <source>Screen count :</source>
        <translation>Ekran sayı :</translation>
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
        <translation>Əsas :</translation>
    </message>
    <message>
        <source>Is Landscape :</source>
        <translation>Üfüqi :</translation>
    </message>
    <message>
        <source>Physical Size :</source>
        <translation>Fiziki Ölçü :</translation>
    </message>
    <message>
        <source>Resolution Size :</source>
        <translation>Ölçü Həlli :</translation>
    </message>
    <message>
        <source>Available Geometry :</source>
        <translation>İstifadə Olunan Sahə :</translation>
    </message>
    <message>
        <source>Available Virtual Geometry :</source>
        <translation>İstifadə Olunan Virtual Sahə :</translation>
    </message>
    <message>
        <source>Geometry :</source>
        <translation>Sahə :</translation>
    </message>
    <message>
        <source>Virtual Geometry :</source>
        <translation>Virtual Sahə :</translation>
    </message>
    <message>
        <source>Calculated DPI :</source>
        <translation>Hesablanmış DPI :</translation>
    </message>
    <message>
        <source>Screen Density :</source>
        <translation>Ekran Sıxlığı :</translation>
    </message>
    <message>
        <source>Screen Type Const :</source>
        <translation>Ekran Növü Sabiti :</translation>
    </message>
    <message>
        <source>Screen Size Inches :</source>
        <translation>Ekran Ölçüsü Düym :</translation>
    </message>
    <message>
        <source>Screen Size Const :</source>
        <translation>Ekran Ölçüsü Sabiti :</translation>
    </message>
    <message>
        <source>Screen SizeDetailed Const :</source>
        <translation>Ekran Ətraflı Ölçü Sabiti :</translation>
    </message>
    <message>
        <source>Screen Size DP :</source>
        <translation>Ekran Ölçüsü DP :</translation>
    </message>
    <message>
        <source>Base Font Size :</source>
        <translation>Əsas Şrift Ölçüsü :</translation>
    </message>
    <message>
        <source>100 dp to px w :</source>
        <translation>100 dp px en :</translation>
    </message>
    <message>
        <source>100 dp to px h :</source>
        <translation>100 dp px hünd :</translation>
    </message>
    <message>
        <source>Physical DPI :</source>
        <translation>Fiziki DPI :</translation>
    </message>
    <message>
        <source>Logical DPI :</source>
        <translation>Məntiqi DPI :</translation>
    </message>
    <message>
        <source>Has Bluetooth Device :</source>
        <translation>Bluetooth Cihazı Var :</translation>
    </message>
    <message>
        <source>Available Codecs :</source>
        <translation>Mövcud Kodlaşmalar :</translation>
    </message>
    <message>
        <source>Log file doesnt exist</source>
        <translation>Jurnal faylı yoxdur</translation>
    </message>
    <message>
        <source>Log file couldnt be opened</source>
        <translation>Jurnal faylı açıla bilmədi</translation>
    </message>
    <message>
        <source>Evet</source>
        <translation>Bəli</translation>
    </message>
    <message>
        <source>Hayır</source>
        <translation>Xeyr</translation>
    </message>
    <message>
        <source>Ödeme bu terminalde alınır ve satış kapatılır</source>
        <translation>Ödəniş bu terminalda alınır və satış bağlanır</translation>
    </message>
</context>
<context>
    <name>PrintedForms</name>
    <message>
        <source>Müşteri   :</source>
        <translation>Müştəri   :</translation>
    </message>
    <message>
        <source>Adisyon No:</source>
        <translation>Hesab No  :</translation>
    </message>
    <message>
        <source>Paketçi   :</source>
        <translation>Kuryer    :</translation>
    </message>
    <message>
        <source>Bölüm / Masa</source>
        <translation>Bölmə / Masa</translation>
    </message>
    <message>
        <source>Adisyon No</source>
        <translation>Hesab No</translation>
    </message>
    <message>
        <source>! ! ! İ P T A L ! ! !</source>
        <translation>! ! ! L Ə Ğ V ! ! !</translation>
    </message>
    <message>
        <source>! ! ! T E K R A R ! ! !</source>
        <translation>! ! ! T Ə K R A R ! ! !</translation>
    </message>
    <message>
        <source>İlk Sipariş Zamanı :</source>
        <translation>İlk sifariş vaxtı :</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>İKRAM</translation>
    </message>
    <message>
        <source>  B  I  L  L  - </source>
        <translation>  H  E  S  A  B  - </translation>
    </message>
    <message>
        <source>Divison / Table :</source>
        <translation>Bölmə / Masa     :</translation>
    </message>
    <message>
        <source>Müşteri :</source>
        <translation>Müştəri :</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>ENDİRİM</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>CƏMİ</translation>
    </message>
    <message>
        <source>PAYMENT TYPE:</source>
        <translation>ÖDƏNİŞ NÖVÜ:</translation>
    </message>
    <message>
        <source>TAILOR SLIP - </source>
        <translation>DƏRZİ QƏBZİ - </translation>
    </message>
    <message>
        <source>Tarih / No    :</source>
        <translation>Tarix / No    :</translation>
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
        <translation>Satıcı        :</translation>
    </message>
    <message>
        <source>Teslim Tarihi :</source>
        <translation>Təhvil tarixi :</translation>
    </message>
    <message>
        <source>YAPILACAK TADİLATLAR :</source>
        <translation>EDİLƏCƏK DÜZƏLİŞLƏR  :</translation>
    </message>
    <message>
        <source>* TADİLATLARINIZI TADİLAT BELGESİNİN İBRAZ EDİLMESİ</source>
        <translation>* DÜZƏLİŞLƏRİNİZİ DÜZƏLİŞ QƏBZİNİ TƏQDİM ETDİKDƏ</translation>
    </message>
    <message>
        <source>HALİNDE TESLİM ALABİLİRSİNİZ.</source>
        <translation>TƏHVİL ALA BİLƏRSİNİZ.</translation>
    </message>
    <message>
        <source>* TESLİM TARİHİ İTİBARİ İLE BİR AY İÇERİSİNDE TESLİM</source>
        <translation>* TƏHVİL TARİXİNDƏN BİR AY ƏRZİNDƏ TƏHVİL</translation>
    </message>
    <message>
        <source>ALINMAYAN ÜRÜNLERDEN FİRMAMIZ SORUMLU DEĞİLDİR.</source>
        <translation>ALINMAYAN MƏHSULLARA GÖRƏ FİRMAMIZ MƏSUL DEYİL.</translation>
    </message>
    <message>
        <source>* TADİLAT YAPILMIŞ ÜRÜNLERDE DEĞİŞİM İADE YAPILMAZ.</source>
        <translation>* DÜZƏLİŞ EDİLMİŞ MƏHSULLAR DƏYİŞDİRİLMİR, QAYTARILMIR.</translation>
    </message>
    <message>
        <source>! ! ! T A Ş I N D I ! ! !</source>
        <translation>! ! ! K Ö Ç Ü R Ü L D Ü ! ! !</translation>
    </message>
    <message>
        <source>Önceki masa :</source>
        <translation>Əvvəlki masa :</translation>
    </message>
    <message>
        <source>SURCHARGE</source>
        <translation>ƏLAVƏ HAQQ</translation>
    </message>
    <message>
        <source>Nakit</source>
        <translation>Nağd</translation>
    </message>
    <message>
        <source>Kredi Kartı</source>
        <translation>Kredit kartı</translation>
    </message>
    <message>
        <source>Yemek Kartı</source>
        <translation>Yemək kartı</translation>
    </message>
    <message>
        <source>Döviz</source>
        <translation>Valyuta</translation>
    </message>
    <message>
        <source>Açık Hesap</source>
        <translation>Açıq hesab</translation>
    </message>
    <message>
        <source>Ödeme</source>
        <translation>Ödəniş</translation>
    </message>
    <message>
        <source>BİLGİ FİŞİ</source>
        <translation>MƏLUMAT QƏBZİ</translation>
    </message>
    <message>
        <source>Masa</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Müşteri</source>
        <translation>Müştəri</translation>
    </message>
    <message>
        <source>Belge No</source>
        <translation>Sənəd No</translation>
    </message>
    <message>
        <source>Tarih</source>
        <translation>Tarix</translation>
    </message>
    <message>
        <source>Kasiyer</source>
        <translation>Kassir</translation>
    </message>
    <message>
        <source>PARA ÜSTÜ</source>
        <translation>QALIQ</translation>
    </message>
    <message>
        <source>Bilgi fişidir, mali değeri yoktur</source>
        <translation>Məlumat qəbzidir, maliyyə dəyəri yoxdur</translation>
    </message>
    <message>
        <source>Satışlar</source>
        <translation>Satışlar</translation>
    </message>
    <message>
        <source>Kapanan satış</source>
        <translation>Bağlanan satış</translation>
    </message>
    <message>
        <source>Ödemeler</source>
        <translation>Ödənişlər</translation>
    </message>
    <message>
        <source>Ödemeler toplamı</source>
        <translation>Ödənişlərin cəmi</translation>
    </message>
    <message>
        <source>Para üstü</source>
        <translation>Qaytarılan qalıq</translation>
    </message>
    <message>
        <source>İkram, indirim ve iptal</source>
        <translation>İkram, endirim və ləğv</translation>
    </message>
    <message>
        <source>İkram</source>
        <translation>İkram</translation>
    </message>
    <message>
        <source>Ek ücret</source>
        <translation>Əlavə haqq</translation>
    </message>
    <message>
        <source>İndirim</source>
        <translation>Endirim</translation>
    </message>
    <message>
        <source>İptal edilen fiş</source>
        <translation>Ləğv edilən qəbz</translation>
    </message>
    <message>
        <source>İptal edilen satır</source>
        <translation>Ləğv edilən sətir</translation>
    </message>
    <message>
        <source>KASİYER RAPORU</source>
        <translation>KASSİR HESABATI</translation>
    </message>
    <message>
        <source>Gün</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>Basım</source>
        <translation>Çap</translation>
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
    <message>
        <source>control characters in the product code</source>
        <translation>məhsul kodunda idarəetmə simvolları var</translation>
    </message>
    <message>
        <source>The back office sent no product that can be stored; the menu was left as it was</source>
        <translation>Arxa ofis saxlanıla bilən heç bir məhsul göndərmədi; menyu olduğu kimi saxlanıldı</translation>
    </message>
    <message>
        <source>Too many wrong passwords; try again in %1 s</source>
        <translation>Çox sayda yanlış şifrə; %1 san sonra yenidən cəhd edin</translation>
    </message>
    <message>
        <source>The database server cannot be reached</source>
        <translation>Verilənlər bazası serverinə çatmaq mümkün deyil</translation>
    </message>
    <message>
        <source>Unable to add sale item</source>
        <translation>Satış qələmi əlavə edilə bilmədi</translation>
    </message>
    <message>
        <source>Unable to read sale item from Repository</source>
        <translation>Satış qələmi verilənlər bazasından oxuna bilmədi</translation>
    </message>
    <message>
        <source>This sale is locked because its bill was printed; unlock it before changing it.</source>
        <translation>Bu satış hesabı çap edildiyi üçün kilidlidir; dəyişdirməzdən əvvəl kilidini açın.</translation>
    </message>
    <message>
        <source>the prefix is not two digits</source>
        <translation>prefiks iki rəqəm deyil</translation>
    </message>
    <message>
        <source>unknown rule type</source>
        <translation>naməlum qayda növü</translation>
    </message>
    <message>
        <source>product part longer than a barcode</source>
        <translation>məhsul hissəsi barkoddan uzundur</translation>
    </message>
    <message>
        <source>value length outside 1-15</source>
        <translation>dəyər uzunluğu 1-15 aralığından kənardadır</translation>
    </message>
    <message>
        <source>the prefix has a rule already</source>
        <translation>bu prefiksin artıq qaydası var</translation>
    </message>
    <message>
        <source>Code rule %1 skipped: %2</source>
        <translation>Kod qaydası %1 buraxıldı: %2</translation>
    </message>
    <message>
        <source>Unable to add sale item: %1</source>
        <translation>Satış qələmi əlavə edilə bilmədi: %1</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>İstifadəçi kodu və ya şifrə yanlışdır</translation>
    </message>
    <message>
        <source>Kategori %1 bulunamadı</source>
        <translation>Kateqoriya %1 tapılmadı</translation>
    </message>
    <message>
        <source>control characters in the kitchen printer codes</source>
        <translation>mətbəx printer kodlarında idarə simvolu var</translation>
    </message>
    <message>
        <source>kitchen printer codes longer than %1 characters</source>
        <translation>mətbəx printer kodları %1 simvoldan uzundur</translation>
    </message>
    <message>
        <source>kitchen printer code %1 longer than %2 characters</source>
        <translation>mətbəx printer kodu %1 %2 simvoldan uzundur</translation>
    </message>
    <message>
        <source>Yazıcı kodu "%1" boş ya da %2 karakterden uzun</source>
        <translation>Printer kodu "%1" boşdur və ya %2 simvoldan uzundur</translation>
    </message>
    <message>
        <source>Yazıcı kodu "%1" iki kez tanımlanmış</source>
        <translation>Printer kodu "%1" iki dəfə təyin edilib</translation>
    </message>
    <message>
        <source>Bir bölümün adı yok</source>
        <translation>Bir bölmənin adı yoxdur</translation>
    </message>
    <message>
        <source>Bölüm "%1" içinde adı olmayan bir masa var</source>
        <translation>Bölmə "%1" içində adı olmayan masa var</translation>
    </message>
    <message>
        <source>Bölüm "%1" için yazıcı kuralı tanımsız bir yazıcıyı gösteriyor</source>
        <translation>Bölmə "%1" üçün printer qaydası naməlum printerə yönəldir</translation>
    </message>
    <message>
        <source>Bu satış kapatılmış; artık değiştirilemez.</source>
        <translation>Bu satış bağlanıb; artıq dəyişdirilə bilməz.</translation>
    </message>
    <message>
        <source>Geçersiz arayan numarası: %1</source>
        <translation>Yanlış zəng edən nömrəsi: %1</translation>
    </message>
</context>
<context>
    <name>RPTerminal</name>
    <message>
        <source>This terminal does not create or change the tables of the shared database; the main terminal does.</source>
        <translation>Bu terminal ortaq verilənlər bazasının cədvəllərini yaratmır və dəyişmir; bunu əsas terminal edir.</translation>
    </message>
</context>
<context>
    <name>Repository</name>
    <message>
        <source>Error</source>
        <translation>Xəta</translation>
    </message>
    <message>
        <source>The database "%1" on %2 has no Velkaro tables yet. Start the main terminal first: it creates them.</source>
        <translation>%2 üzərindəki "%1" verilənlər bazasında hələ Velkaro cədvəlləri yoxdur. Əvvəlcə əsas terminalı başladın: cədvəlləri o yaradır.</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Verilənlər bazası</translation>
    </message>
    <message>
        <source>The database "%1" on %2 has no Velkaro tables. Create them now?</source>
        <translation>%2 üzərindəki "%1" verilənlər bazasında Velkaro cədvəlləri yoxdur. İndi yaradılsın?</translation>
    </message>
    <message>
        <source>The tables could not be created: %1</source>
        <translation>Cədvəllər yaradıla bilmədi: %1</translation>
    </message>
</context>
<context>
    <name>RepositorySettingsView</name>
    <message>
        <source>Repository</source>
        <translation>Verilənlər Bazası</translation>
    </message>
    <message>
        <source>Verilerin nerede tutulacağını seçin: bu terminalde tek dosya, ana terminalin PostgreSQL sunucusu ya da bir ana terminale bağlanan terminal.</source>
        <translation>Məlumatların harada saxlanacağını seçin: bu terminalda tək fayl, əsas terminalın PostgreSQL serveri və ya əsas terminala qoşulan terminal.</translation>
    </message>
    <message>
        <source>Terminal No :</source>
        <translation>Terminal No :</translation>
    </message>
    <message>
        <source>Veritabanı Türü</source>
        <translation>Baza Növü</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Tək</translation>
    </message>
    <message>
        <source>Main Terminal</source>
        <translation>Əsas Terminal</translation>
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
        <translation>WAL Rejimi</translation>
    </message>
    <message>
        <source>Dosya : %1</source>
        <translation>Fayl : %1</translation>
    </message>
    <message>
        <source>Delete Database</source>
        <translation>Bazanı Sil</translation>
    </message>
    <message>
        <source>PostgreSQL Sunucusu</source>
        <translation>PostgreSQL Serveri</translation>
    </message>
    <message>
        <source>Ana Terminal</source>
        <translation>Əsas Terminal</translation>
    </message>
    <message>
        <source>Host :</source>
        <translation>Server :</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>User :</source>
        <translation>İstifadəçi :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Şifrə :</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Bağlantını yoxla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Yadda saxla</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Xəbərdarlıq</translation>
    </message>
    <message>
        <source>Veritabanı açılamadı; ayarları kontrol edin.</source>
        <translation>Verilənlər bazası açıla bilmədi; ayarları yoxlayın.</translation>
    </message>
    <message>
        <source>Onay</source>
        <translation>Təsdiq</translation>
    </message>
    <message>
        <source>Veritabanı oluşturulsun mu?</source>
        <translation>Verilənlər bazası yaradılsın?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Xəta</translation>
    </message>
    <message>
        <source>Klasöre yazılamıyor: %1</source>
        <translation>Qovluğa yazıla bilmir: %1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uğurlu</translation>
    </message>
    <message>
        <source>Test Successful!</source>
        <translation>Test Uğurlu!</translation>
    </message>
    <message>
        <source>Test Failed!</source>
        <translation>Test Uğursuz!</translation>
    </message>
    <message>
        <source>Database will be deleted. Are you sure?</source>
        <translation>Verilənlər bazası silinəcək. Əminsiniz?</translation>
    </message>
    <message>
        <source>This operation is unrecoverable. Are you sure?</source>
        <translation>Bu əməliyyat geri qaytarıla bilməz. Əminsiniz?</translation>
    </message>
    <message>
        <source>Database Deleted!</source>
        <translation>Verilənlər Bazası Silindi!</translation>
    </message>
    <message>
        <source>Terminal No boş bırakılamaz. Lütfen bu terminalin numarasını girin.</source>
        <translation>Terminal No boş qala bilməz. Zəhmət olmasa bu terminalın nömrəsini daxil edin.</translation>
    </message>
</context>
<context>
    <name>SaleActions</name>
    <message>
        <source>Error</source>
        <translation>Xəta</translation>
    </message>
    <message>
        <source>Insufficient privileges!</source>
        <translation>Səlahiyyətiniz kifayət deyil!</translation>
    </message>
    <message>
        <source>Couldnt print on %1</source>
        <translation>%1 printerində çap edilə bilmədi</translation>
    </message>
    <message>
        <source>Mutfak</source>
        <translation>Mətbəx</translation>
    </message>
    <message>
        <source>%1 yazıcısına gönderilen sipariş kaydedilemedi; bir sonraki gönderimde tekrar basılabilir.</source>
        <translation>%1 printerinə göndərilən sifariş qeyd edilə bilmədi; növbəti göndərişdə yenidən çap oluna bilər.</translation>
    </message>
    <message>
        <source>No Bill Printer configured!</source>
        <translation>Hesab printeri təyin edilməyib!</translation>
    </message>
    <message>
        <source>Adisyon basıldı ama kaydedilemedi; belge kilitlenmedi.</source>
        <translation>Hesab çap edildi, lakin qeyd edilə bilmədi; sənəd kilidlənmədi.</translation>
    </message>
    <message>
        <source>Document was locked. Please Unlock before editing!</source>
        <translation>Sənəd kilidlənib. Dəyişməzdən əvvəl kilidi açın!</translation>
    </message>
    <message>
        <source>Enter Quantity To Add</source>
        <translation>Əlavə ediləcək miqdarı daxil edin</translation>
    </message>
    <message>
        <source>Enter Quantity To Subtract</source>
        <translation>Çıxılacaq miqdarı daxil edin</translation>
    </message>
    <message>
        <source>Items should not be empty. You can perform 'Cancel Receipt'</source>
        <translation>Sənəddə sətir qalmalıdır. 'Çeki ləğv et' edə bilərsiniz</translation>
    </message>
    <message>
        <source>Selected items will be canceled.
Are you sure?</source>
        <translation>Seçilmiş sətirlər ləğv ediləcək.
Əminsiniz?</translation>
    </message>
    <message>
        <source>İşlem kaydedilemedi.</source>
        <translation>Əməliyyat yadda saxlanıla bilmədi.</translation>
    </message>
    <message>
        <source>Selected items will be sold again.
Are you sure?</source>
        <translation>Seçilmiş sətirlər yenidən satılacaq.
Əminsiniz?</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Qeyd</translation>
    </message>
    <message>
        <source>Do you want to UNLOCK this document?</source>
        <translation>Bu sənədin KİLİDİNİ açmaq istəyirsiniz?</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Naməlum xəta</translation>
    </message>
    <message>
        <source>Satırlar başka bir terminalde değişti; ekran yenilendi.</source>
        <translation>Sətirlər başqa terminalda dəyişdi; ekran yeniləndi.</translation>
    </message>
    <message>
        <source>Girilen değer geçersiz.</source>
        <translation>Daxil edilən dəyər etibarsızdır.</translation>
    </message>
    <message>
        <source>Bu işlem bu satırlar için yapılamaz.</source>
        <translation>Bu əməliyyat bu sətirlər üçün edilə bilməz.</translation>
    </message>
    <message>
        <source>İkram yalnız masa satışlarında yapılır.</source>
        <translation>İkram yalnız masa satışlarında edilir.</translation>
    </message>
    <message>
        <source>Ek Ücret</source>
        <translation>Əlavə haqq</translation>
    </message>
    <message>
        <source>İndirim</source>
        <translation>Endirim</translation>
    </message>
    <message>
        <source>İndirim oranı -100 ile 100 arasında olmalı.</source>
        <translation>Endirim dərəcəsi -100 ilə 100 arasında olmalıdır.</translation>
    </message>
    <message>
        <source>İndirim tutarı satırların toplamını geçemez.</source>
        <translation>Endirim məbləği sətirlərin cəmini keçə bilməz.</translation>
    </message>
    <message>
        <source>İndirim uygulanacak satır yok.</source>
        <translation>Endirim tətbiq ediləcək sətir yoxdur.</translation>
    </message>
    <message>
        <source>Yeni Birim Fiyatı</source>
        <translation>Yeni vahid qiyməti</translation>
    </message>
    <message>
        <source>Fiyat sıfır olamaz.</source>
        <translation>Qiymət sıfır ola bilməz.</translation>
    </message>
    <message>
        <source>Kısmen iptal edilmiş satırın fiyatı değiştirilemez.</source>
        <translation>Qismən ləğv edilmiş sətrin qiyməti dəyişdirilə bilməz.</translation>
    </message>
    <message>
        <source>Bu satışın ürünleri için fiyat listesi yok.</source>
        <translation>Bu satışın məhsulları üçün qiymət siyahısı yoxdur.</translation>
    </message>
    <message>
        <source>Liste fiyatı</source>
        <translation>Siyahı qiyməti</translation>
    </message>
    <message>
        <source>Fiyat listesi %1</source>
        <translation>Qiymət siyahısı %1</translation>
    </message>
    <message>
        <source>Fiyat Listesi</source>
        <translation>Qiymət siyahısı</translation>
    </message>
    <message>
        <source>Belge Notu</source>
        <translation>Sənəd qeydi</translation>
    </message>
    <message>
        <source>Kişi Sayısı</source>
        <translation>Qonaq sayı</translation>
    </message>
    <message>
        <source>Kişi sayısı 1 ile 99 arasında olmalı.</source>
        <translation>Qonaq sayı 1 ilə 99 arasında olmalıdır.</translation>
    </message>
    <message>
        <source>Garson yok</source>
        <translation>Ofisiant yoxdur</translation>
    </message>
    <message>
        <source>Garson</source>
        <translation>Ofisiant</translation>
    </message>
    <message>
        <source>Seçilen garson etkin bir kullanıcı değil.</source>
        <translation>Seçilmiş ofisiant aktiv istifadəçi deyil.</translation>
    </message>
    <message>
        <source>Seçenekler için tek bir satır seçiniz.</source>
        <translation>Seçimlər üçün tək bir sətir seçin.</translation>
    </message>
    <message>
        <source>Bu ürünün seçenekleri yok.</source>
        <translation>Bu məhsulun seçimləri yoxdur.</translation>
    </message>
    <message>
        <source>Yalnızca masadaki bir satış taşınabilir.</source>
        <translation>Yalnız masadakı satış köçürülə bilər.</translation>
    </message>
    <message>
        <source>Satış zaten bu masada.</source>
        <translation>Satış artıq bu masadadır.</translation>
    </message>
    <message>
        <source>Masa bulunamadı.</source>
        <translation>Masa tapılmadı.</translation>
    </message>
    <message>
        <source>Ayrılacak miktar</source>
        <translation>Ayrılacaq miqdar</translation>
    </message>
    <message>
        <source>Tüm satırlar ayrılamaz; masayı taşıyın.</source>
        <translation>Bütün sətirlər ayrıla bilməz; masanı köçürün.</translation>
    </message>
    <message>
        <source>Alt satırları olan bir satırın bir kısmı ayrılamaz.</source>
        <translation>Alt sətirləri olan sətrin bir hissəsi ayrıla bilməz.</translation>
    </message>
    <message>
        <source>Belge silinecek.
Emin misiniz?</source>
        <translation>Sənəd silinəcək.
Əminsiniz?</translation>
    </message>
    <message>
        <source>Masa Değiştir</source>
        <translation>Masanı dəyiş</translation>
    </message>
    <message>
        <source>Seçilen masanın adisyonu basılmış; önce o masada kilidi açınız.</source>
        <translation>Seçilmiş masanın hesabı çap olunub; əvvəlcə o masada kilidi açın.</translation>
    </message>
</context>
<context>
    <name>SaleDao</name>
    <message>
        <source>The next document number could not be read</source>
        <translation>Növbəti sənəd nömrəsi oxuna bilmədi</translation>
    </message>
    <message>
        <source>Bu satıştan ödeme alındı; tutarı alınan ödemenin altına inemez.</source>
        <translation>Bu satışdan ödəniş alınıb; məbləği ödənilən məbləğdən aşağı düşə bilməz.</translation>
    </message>
</context>
<context>
    <name>Scale</name>
    <message>
        <source>Port geçişi yapılamadı </source>
        <translation>Porta keçid edilə bilmədi </translation>
    </message>
    <message>
        <source>Port açılamadı </source>
        <translation>Port açıla bilmədi </translation>
    </message>
    <message>
        <source>Zaman Aşımı</source>
        <translation>Vaxt bitdi</translation>
    </message>
    <message>
        <source>Değer Okunamadı</source>
        <translation>Dəyər oxuna bilmədi</translation>
    </message>
</context>
<context>
    <name>SelfCheck</name>
    <message>
        <source>Ayarlar dosyası yok: %1 (kurulum sihirbazı henüz çalışmadı)</source>
        <translation>Ayarlar faylı yoxdur: %1 (quraşdırma sehrbazı hələ işləməyib)</translation>
    </message>
    <message>
        <source>Ayarlar dosyası okunamıyor: %1</source>
        <translation>Ayarlar faylı oxuna bilmir: %1</translation>
    </message>
    <message>
        <source>Ayarlar dosyası bozuk: %1</source>
        <translation>Ayarlar faylı zədələnib: %1</translation>
    </message>
    <message>
        <source>Ayarlar okunuyor: %1</source>
        <translation>Ayarlar oxunur: %1</translation>
    </message>
    <message>
        <source>Veritabanı ayarlanmamış (repositoryType)</source>
        <translation>Verilənlər bazası qurulmayıb (repositoryType)</translation>
    </message>
    <message>
        <source>Veritabanı dosyası yok: %1</source>
        <translation>Verilənlər bazası faylı yoxdur: %1</translation>
    </message>
    <message>
        <source>Veritabanı açılamıyor: %1 (%2)</source>
        <translation>Verilənlər bazası açılmır: %1 (%2)</translation>
    </message>
    <message>
        <source>Veritabanı açıldı ama tabloları yok: %1</source>
        <translation>Verilənlər bazası açıldı, amma cədvəlləri yoxdur: %1</translation>
    </message>
    <message>
        <source>Veritabanı açılıyor: %1</source>
        <translation>Verilənlər bazası açılır: %1</translation>
    </message>
    <message>
        <source>%1 yok (cihaz takılı mı?)</source>
        <translation>%1 yoxdur (cihaz qoşulubmu?)</translation>
    </message>
    <message>
        <source>%1 bir cihaz değil</source>
        <translation>%1 cihaz deyil</translation>
    </message>
    <message>
        <source>%1 için izin yok: kullanıcı '%2' grubuna eklenmeli ve oturum yeniden açılmalı</source>
        <translation>%1 üçün icazə yoxdur: istifadəçi '%2' qrupuna əlavə edilməli və yenidən daxil olmalıdır</translation>
    </message>
    <message>
        <source>%1: port ayarlanmamış</source>
        <translation>%1: port qurulmayıb</translation>
    </message>
    <message>
        <source>%1: port adresi anlaşılmadı: %2</source>
        <translation>%1: port ünvanı anlaşılmadı: %2</translation>
    </message>
    <message>
        <source>%1: %2 açılamıyor %3</source>
        <translation>%1: %2 açılmır %3</translation>
    </message>
    <message>
        <source>%1: %2 kullanılabilir</source>
        <translation>%1: %2 istifadə edilə bilər</translation>
    </message>
    <message>
        <source>Fiş yazıcısı</source>
        <translation>Qəbz printeri</translation>
    </message>
    <message>
        <source>Adisyon yazıcısı</source>
        <translation>Hesab printeri</translation>
    </message>
    <message>
        <source>Müşteri ekranı</source>
        <translation>Müştəri ekranı</translation>
    </message>
    <message>
        <source>Barkod okuyucu</source>
        <translation>Barkod oxuyucu</translation>
    </message>
    <message>
        <source>Terazi</source>
        <translation>Tərəzi</translation>
    </message>
    <message>
        <source>Arayan numara</source>
        <translation>Zəng edən nömrə</translation>
    </message>
    <message>
        <source>Cihaz: ayarlı cihaz yok</source>
        <translation>Cihaz: qurulmuş cihaz yoxdur</translation>
    </message>
    <message>
        <source>Arka ofis: yok, ana terminalin verisi kullanılıyor</source>
        <translation>Arxa ofis: yoxdur, əsas terminalın məlumatları istifadə olunur</translation>
    </message>
    <message>
        <source>Arka ofise erişilemiyor: %1 (%2)</source>
        <translation>Arxa ofisə çatmaq olmur: %1 (%2)</translation>
    </message>
    <message>
        <source>Arka ofis erişilebilir: %1</source>
        <translation>Arxa ofisə çatmaq olur: %1</translation>
    </message>
    <message>
        <source>Arka ofise erişilemiyor: %1 (cevap yok)</source>
        <translation>Arxa ofisə çatmaq olmur: %1 (cavab yoxdur)</translation>
    </message>
    <message>
        <source>Arka ofis ayarlanmamış (backofficeType)</source>
        <translation>Arxa ofis qurulmayıb (backofficeType)</translation>
    </message>
</context>
<context>
    <name>SerialKeyboard</name>
    <message>
        <source>Port geçişi yapılamadı </source>
        <translation>Porta keçid edilə bilmədi </translation>
    </message>
    <message>
        <source>Port açılamadı %1</source>
        <translation>%1 portu açıla bilmədi</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>%1 başka bir aygıt tarafından kullanılıyor</source>
        <translation>%1 başqa cihaz tərəfindən istifadə olunur</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Kurulum Sihirbazı</source>
        <translation>Quraşdırma Sehrbazı</translation>
    </message>
    <message>
        <source>Veritabanı</source>
        <translation>Verilənlər Bazası</translation>
    </message>
    <message>
        <source>Arka Ofis</source>
        <translation>Arxa Ofis</translation>
    </message>
    <message>
        <source>Tercihler</source>
        <translation>Seçimlər</translation>
    </message>
    <message>
        <source>Verilerin tutulacağı yeri ve terminal numarasını girin.</source>
        <translation>Məlumatların saxlanacağı yeri və terminal nömrəsini daxil edin.</translation>
    </message>
    <message>
        <source>Menü ve kullanıcıların alınacağı arka ofisi seçin.</source>
        <translation>Menyu və istifadəçilərin alınacağı arxa ofisi seçin.</translation>
    </message>
    <message>
        <source>Dil, yazı boyutu ve ekran ayarları.</source>
        <translation>Dil, şrift ölçüsü və ekran ayarları.</translation>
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
        <translation>İrəli</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>Çıxış</translation>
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
        <translation>Sənəd əməliyyatları</translation>
    </message>
    <message>
        <source>Adisyonu basılan belge kilitli</source>
        <translation>Hesabı çap edilmiş sənəd kilidlidir</translation>
    </message>
    <message>
        <source>Kilit Aç</source>
        <translation>Kilidi aç</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>İmtina</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Qeyd</translation>
    </message>
    <message>
        <source>İkram İptal</source>
        <translation>İkramı ləğv et</translation>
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
        <translation>Endirim</translation>
    </message>
    <message>
        <source>Ek Ücret</source>
        <translation>Əlavə haqq</translation>
    </message>
    <message>
        <source>Fiyat Düzenle</source>
        <translation>Qiyməti dəyiş</translation>
    </message>
    <message>
        <source>Garson</source>
        <translation>Ofisiant</translation>
    </message>
    <message>
        <source>Kişi Sayısı</source>
        <translation>Qonaq sayı</translation>
    </message>
    <message>
        <source>Pakete Çevir</source>
        <translation>Paketə çevir</translation>
    </message>
    <message>
        <source>Mutfak Bildir</source>
        <translation>Mətbəxə göndər</translation>
    </message>
    <message>
        <source>Terzi Fişi</source>
        <translation>Dərzi qəbzi</translation>
    </message>
    <message>
        <source>Adisyon</source>
        <translation>Hesab</translation>
    </message>
    <message>
        <source>Masa Değiştir</source>
        <translation>Masanı dəyiş</translation>
    </message>
    <message>
        <source>Masaya Çevir</source>
        <translation>Masaya çevir</translation>
    </message>
</context>
<context>
    <name>TableSaleSelection</name>
    <message>
        <source>Seçimi Temizle</source>
        <translation>Seçimi təmizlə</translation>
    </message>
    <message>
        <source>Paket Servis</source>
        <translation>Çatdırılma</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>İmtina</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Bekleyenler</source>
        <translation>Gözləyənlər</translation>
    </message>
    <message>
        <source>Ünvan, kod veya numara ile ara</source>
        <translation>Ad, kod və ya nömrə ilə axtar</translation>
    </message>
    <message>
        <source>Müşteriler</source>
        <translation>Müştərilər</translation>
    </message>
    <message>
        <source>Hata</source>
        <translation>Xəta</translation>
    </message>
    <message>
        <source>No %1  %2  %3  %4  (%5 satır)</source>
        <translation>No %1  %2  %3  %4  (%5 sətir)</translation>
    </message>
    <message>
        <source>Bekleyenler (%1)</source>
        <translation>Gözləyənlər (%1)</translation>
    </message>
    <message>
        <source>Uyarı</source>
        <translation>Xəbərdarlıq</translation>
    </message>
    <message>
        <source>Belge zaten bu masada. Lütfen başka bir masa seçiniz.</source>
        <translation>Sənəd artıq bu masadadır. Zəhmət olmasa başqa masa seçin.</translation>
    </message>
    <message>
        <source>Adisyon #%1 · %2 · %3</source>
        <translation>Hesab #%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1: hangi hesap?</source>
        <translation>%1: hansı hesab?</translation>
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
<context>
    <name>VFDIPosWithKeyboard</name>
    <message>
        <source>Aratoplam:</source>
        <translation>Aralıq cəm:</translation>
    </message>
    <message>
        <source>Ürün/Hizmet Girişi</source>
        <translation>Məhsul/xidmət girişi</translation>
    </message>
    <message>
        <source>Bakiye   :</source>
        <translation>Qalıq    :</translation>
    </message>
    <message>
        <source>Ödeme İşleniyor...</source>
        <translation>Ödəniş işlənir...</translation>
    </message>
    <message>
        <source>Ödeme İşleniyor</source>
        <translation>Ödəniş işlənir</translation>
    </message>
</context>
<context>
    <name>VfdPresenter</name>
    <message>
        <source>Ödenecek</source>
        <translation>Ödəniləcək</translation>
    </message>
    <message>
        <source>Kalan</source>
        <translation>Qalan</translation>
    </message>
    <message>
        <source>Toplam</source>
        <translation>Cəmi</translation>
    </message>
</context>
<context>
    <name>VkCallerBar</name>
    <message>
        <source>Kapat</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Arayan: %1 (Hat %2)</source>
        <translation>Zəng edən: %1 (xətt %2)</translation>
    </message>
    <message>
        <source>Paket satış başlatmak için dokunun</source>
        <translation>Paket satışı başlatmaq üçün toxunun</translation>
    </message>
</context>
<context>
    <name>VkChoiceDialog</name>
    <message>
        <source>Vazgeç</source>
        <translation>İmtina</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>Oldu</translation>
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
    <name>VkMainWindow</name>
    <message>
        <source>[ Ayaküstü ]</source>
        <translation>[ Ayaqüstü ]</translation>
    </message>
    <message>
        <source>[ Perakende ]</source>
        <translation>[ Pərakəndə ]</translation>
    </message>
    <message>
        <source>Toplam :</source>
        <translation>Cəmi :</translation>
    </message>
    <message>
        <source>Promosyon :</source>
        <translation>Promosiya :</translation>
    </message>
    <message>
        <source>İndirim :</source>
        <translation>Endirim :</translation>
    </message>
    <message>
        <source>Ödenen :</source>
        <translation>Ödənilən :</translation>
    </message>
    <message>
        <source>Çekmece</source>
        <translation>Çekmecə</translation>
    </message>
    <message>
        <source>Beklet</source>
        <translation>Gözlət</translation>
    </message>
    <message>
        <source>Kredi</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Ödeme</source>
        <translation>Ödəniş</translation>
    </message>
    <message>
        <source>Aramak için yazınız...</source>
        <translation>Axtarmaq üçün yazın...</translation>
    </message>
    <message>
        <source>Sipariş</source>
        <translation>Sifariş</translation>
    </message>
    <message>
        <source>Paket</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>Cvpsz</source>
        <translation>Cavabsız</translation>
    </message>
    <message>
        <source>Miktar?</source>
        <translation>Miqdar?</translation>
    </message>
    <message>
        <source>%1 Weigth(gr)</source>
        <translation>%1 Çəki(qr)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Xəta</translation>
    </message>
    <message>
        <source>Arka Ofis bağlantısı sağlanamadı, senkronizasyonu gözardı ederek
devam etmek istiyor musunuz?</source>
        <translation>Arxa ofislə əlaqə qurulmadı. Sinxronizasiyasız
davam etmək istəyirsiniz?</translation>
    </message>
    <message>
        <source>Arka Ofisden veri alınması gerekiyor. Başlatılsın mı?</source>
        <translation>Arxa ofisdən məlumat alınmalıdır. Başladılsın?</translation>
    </message>
    <message>
        <source>Uyarı</source>
        <translation>Xəbərdarlıq</translation>
    </message>
    <message>
        <source>Yerel sunucu/veritabanı üzerinde menü bulunmuyor.</source>
        <translation>Yerli server/verilənlər bazasında menyu yoxdur.</translation>
    </message>
    <message>
        <source>Arka Ofis bağlantısı yok ve veritabanı üzerinde menü de bulunmuyor.
Lütfen ayarları kontrol ediniz.</source>
        <translation>Arxa ofis əlaqəsi yoxdur və verilənlər bazasında menyu da yoxdur.
Zəhmət olmasa ayarları yoxlayın.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Xəbərdarlıq</translation>
    </message>
    <message>
        <source>Unknown content id</source>
        <translation>Naməlum məzmun nömrəsi</translation>
    </message>
    <message>
        <source>e-Fiş</source>
        <translation>e-Çek</translation>
    </message>
    <message>
        <source>%1 Belge</source>
        <translation>%1 Sənəd</translation>
    </message>
    <message>
        <source>Oturumu sonlandırmak istediğinizden emin misiniz?</source>
        <translation>Sessiyanı bitirmək istədiyinizə əminsiniz?</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>İmtina</translation>
    </message>
    <message>
        <source>Masa %1</source>
        <translation>Masa %1</translation>
    </message>
    <message>
        <source>Adisyon</source>
        <translation>Hesab</translation>
    </message>
    <message>
        <source>%1 kişi</source>
        <translation>%1 nəfər</translation>
    </message>
    <message>
        <source>Açık bir satış var. Telefon siparişi için önce bu satışı bekletin ya da kapatın.</source>
        <translation>Açıq satış var. Telefon sifarişi üçün əvvəlcə bu satışı gözlədin və ya bağlayın.</translation>
    </message>
    <message>
        <source>Terazi boş ya da yalnız dara gösteriyor.</source>
        <translation>Tərəzi boşdur və ya yalnız dara göstərir.</translation>
    </message>
    <message>
        <source>Teraziden ağırlık okunamadı (zaman aşımı ya da bağlantı yok).</source>
        <translation>Tərəzidən çəki oxunmadı (vaxt bitdi və ya bağlantı yoxdur).</translation>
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
    <name>VkSectionTableListDelegate</name>
    <message>
        <source>Boş</source>
        <translation>Boş</translation>
    </message>
    <message>
        <source>%1 hesap</source>
        <translation>%1 hesab</translation>
    </message>
    <message>
        <source>%1 kişi</source>
        <translation>%1 nəfər</translation>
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
<context>
    <name>VkTouchKeyboard</name>
    <message>
        <source>Sil</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Sonraki</source>
        <translation>Növbəti</translation>
    </message>
    <message>
        <source>Önceki</source>
        <translation>Əvvəlki</translation>
    </message>
    <message>
        <source>Büyük harf</source>
        <translation>Böyük hərf</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Sekme</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Boşluk</source>
        <translation>Boşluq</translation>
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
        <translation>↑ Yuxarı</translation>
    </message>
    <message>
        <source>↓ Aşağı</source>
        <translation>↓ Aşağı</translation>
    </message>
    <message>
        <source>Giriş</source>
        <translation>Daxil et</translation>
    </message>
</context>
</TS>