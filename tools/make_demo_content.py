#!/usr/bin/env python3
"""Writes the demo menus of the shops that are not restaurants into resources/demo:

  demo_nut.json  a nuts and dried-fruit shop; loose goods carry scale labels (prefix 27, five digits of
                 product, five digits of grams), packed goods an EAN-13
  demo_clo.json  a clothing shop; every colour and size is a product with its own EAN-13
  demo_mkt.json  a market with a few thousand EAN-13 products

The restaurant menu (demo_rst.json) is written by hand. Everything here is seeded, so a run writes the
same bytes again: python3 tools/make_demo_content.py [--check]  (--check only compares).

Product names stay within the 20 characters the product table holds, units within four."""
import json, os, random, sys

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
outdir = os.path.join(root, 'resources', 'demo')
NAME_MAX, UNIT_MAX = 20, 4


def ean13(first12):
    assert len(first12) == 12 and first12.isdigit()
    s = sum(int(d) * (3 if i % 2 else 1) for i, d in enumerate(first12))
    return first12 + str((10 - s % 10) % 10)


def product(code, name, price, vat, unit=None):
    assert len(name) <= NAME_MAX, name
    p = {'i': code, 'n': name}
    if unit and unit != 'Adet':  # the import's default unit
        assert len(unit) <= UNIT_MAX, unit
        p['un'] = unit
    p['p'] = int(price) if price == int(price) else round(price, 2)
    p['v'] = vat
    return p


def shelf_price(rng, x):
    """A price as a shop writes it: whole liras with ,50 ,90 or ,95 above ten liras, quarters below."""
    if x < 10:
        return max(0.25, round(x * 4) / 4)
    return int(x) + rng.choice([0.0, 0.5, 0.9, 0.95])


def write(name, doc, check):
    """One product per line: the files stay readable and their diffs small."""
    def cats(categories, indent):
        out = []
        for ci, c in enumerate(categories):
            out.append(f'{indent}{{"i":{json.dumps(c["i"])},"n":{json.dumps(c["n"], ensure_ascii=False)},"groups":[')
            for gi, g in enumerate(c['groups']):
                out.append(f'{indent} {{"i":{json.dumps(g["i"])},"n":{json.dumps(g["n"], ensure_ascii=False)},"products":[')
                ps = g['products']
                for pi, p in enumerate(ps):
                    out.append(f'{indent}  ' + json.dumps(p, ensure_ascii=False, separators=(',', ':')) +
                               (',' if pi + 1 < len(ps) else ''))
                out.append(f'{indent} ]}}' + (',' if gi + 1 < len(c['groups']) else ''))
            out.append(f'{indent}]}}' + (',' if ci + 1 < len(categories) else ''))
        return out

    if isinstance(doc, list):
        lines = ['['] + cats(doc, ' ') + [']']
    else:
        rules = json.dumps(doc['codeRules'], ensure_ascii=False, separators=(',', ':'))
        lines = ['{', f' "codeRules":{rules},', ' "categories":['] + cats(doc['categories'], '  ') + [' ]', '}']
    text = '\n'.join(lines) + '\n'
    json.loads(text)  # still one JSON document
    path = os.path.join(outdir, name)
    if check:
        with open(path, encoding='utf-8') as f:
            if f.read() != text:
                print(f'{name} differs from what {os.path.basename(__file__)} writes')
                return False
        return True
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)
    count = sum(len(g['products']) for c in (doc if isinstance(doc, list) else doc['categories']) for g in c['groups'])
    print(f'{name}: {count} products, {len(text.encode())} bytes')
    return True


# ---- nuts and dried fruit ----

# The scale prints 27, the five-digit product number, the weight in grams (five digits) and a check digit.
# The till finds the product under the first seven characters and reads the grams as thousandths of a kilo.
NUT_RULE = {'code': '27', 'type': 'G', 'barcode_length': 5, 'value_length': 5}

NUT_LOOSE = [  # category, group, [(name, price per kilo, VAT)]
    ('Kuruyemiş', 'Fıstık ve Fındık', [
        ('Antep Fıstığı', 900, 1), ('Siirt Fıstığı', 980, 1), ('Tuzsuz Antep Fıstığı', 920, 1),
        ('Yer Fıstığı', 220, 1), ('Kabuklu Yer Fıstığı', 180, 1), ('Kavrulmuş Fındık', 520, 1),
        ('Çiğ Fındık İçi', 480, 1), ('Fındık (Kabuklu)', 260, 1)]),
    ('Kuruyemiş', 'Badem, Ceviz, Kaju', [
        ('Çiğ Badem', 620, 1), ('Kavrulmuş Badem', 650, 1), ('Badem İçi (Beyaz)', 700, 1),
        ('Ceviz İçi', 450, 1), ('Kabuklu Ceviz', 220, 1), ('Kaju', 720, 1), ('Kavrulmuş Kaju', 760, 1),
        ('Karışık Kuruyemiş', 560, 1), ('Lüks Karışık', 780, 1)]),
    ('Kuruyemiş', 'Çekirdek ve Leblebi', [
        ('Tuzlu Ay Çekirdeği', 200, 1), ('Tuzsuz Ay Çekirdeği', 200, 1), ('Siyah Çekirdek', 240, 1),
        ('Kabak Çekirdeği', 450, 1), ('Sarı Leblebi', 180, 1), ('Beyaz Leblebi', 190, 1),
        ('Şekerli Leblebi', 160, 10), ('Çıtır Mısır', 150, 1)]),
    ('Kuru Meyve', 'Kayısı ve İncir', [
        ('Malatya Kayısısı', 350, 1), ('Gün Kurusu Kayısı', 380, 1), ('Jumbo Kayısı', 450, 1),
        ('Aydın İnciri', 400, 1), ('Lerida İncir', 330, 1), ('Kuru Dut', 300, 1)]),
    ('Kuru Meyve', 'Üzüm ve Hurma', [
        ('Sultani Üzüm', 200, 1), ('Siyah Kuru Üzüm', 230, 1), ('Kuş Üzümü', 260, 1),
        ('Medine Hurması', 420, 1), ('Mebrum Hurma', 520, 1), ('Tunus Hurması', 300, 1)]),
    ('Kuru Meyve', 'Diğer Kuru Meyveler', [
        ('Kuru Erik', 280, 1), ('Kuşburnu', 320, 1), ('Kızılcık Kurusu', 360, 1),
        ('Elma Kurusu', 340, 1), ('Ananas Kurusu', 400, 1), ('Yaban Mersini', 650, 1),
        ('Cevizli Sucuk', 400, 10), ('Dut Pestili', 380, 10)]),
    ('Lokum ve Şekerleme', 'Lokum', [
        ('Fıstıklı Lokum', 420, 10), ('Cevizli Lokum', 360, 10), ('Güllü Lokum', 240, 10),
        ('Sade Lokum', 200, 10), ('Çifte Kavrulmuş', 450, 10), ('Nar Lokumu', 260, 10)]),
    ('Lokum ve Şekerleme', 'Şekerleme', [
        ('Akide Şekeri', 260, 10), ('Badem Şekeri', 420, 10), ('Nohut Şekeri', 180, 10),
        ('Fıstık Ezmeli Draje', 340, 10), ('Çikolatalı Badem', 560, 10)]),
    ('Baharat', 'Baharatlar', [
        ('Pul Biber', 350, 1), ('İsot', 380, 1), ('Kimyon', 420, 1), ('Karabiber', 600, 1),
        ('Nane', 300, 1), ('Kekik', 320, 1), ('Sumak', 260, 1), ('Tarçın', 450, 1),
        ('Zerdeçal', 300, 1), ('Köri', 340, 1)]),
]

NUT_PACKED = [  # group, [(name, price, VAT)]
    ('Paketli Kuruyemiş', [
        ('Antep Fıstığı 200g', 195, 1), ('Fındık İçi 200g', 115, 1), ('Kaju 150g', 120, 1),
        ('Karışık Çerez 150g', 95, 1), ('Leblebi 250g', 50, 1), ('Ay Çekirdeği 300g', 65, 1),
        ('Kayısı 500g', 185, 1), ('Kuru İncir 400g', 170, 1)]),
    ('Ezme ve Pekmez', [
        ('Tahin 300g', 85, 1), ('Tahin 600g', 160, 1), ('Üzüm Pekmezi 700g', 110, 1),
        ('Keçiboynuzu Pekmezi', 120, 1), ('Fındık Ezmesi 320g', 150, 10), ('Fıstık Ezmesi 340g', 130, 10),
        ('Tahin Helvası 500g', 140, 10)]),
]


def nuts():
    rng = random.Random(27)
    categories, by_name, plu = [], {}, 100
    for cat, group, items in NUT_LOOSE:
        if cat not in by_name:
            by_name[cat] = {'i': f'N{len(categories) + 1:02d}', 'n': cat, 'groups': []}
            categories.append(by_name[cat])
        c = by_name[cat]
        g = {'i': f'{c["i"]}{len(c["groups"]) + 1}', 'n': group, 'products': []}
        for name, per_kilo, vat in items:
            plu += 1
            g['products'].append(product(f'27{plu:05d}', name, per_kilo, vat, 'Kg'))
        c['groups'].append(g)
    packed = {'i': f'N{len(categories) + 1:02d}', 'n': 'Paketli Ürünler', 'groups': []}
    item = 0
    for group, items in NUT_PACKED:
        g = {'i': f'{packed["i"]}{len(packed["groups"]) + 1}', 'n': group, 'products': []}
        for name, price, vat in items:
            item += 1
            g['products'].append(product(ean13(f'8695270{item:05d}'), name, shelf_price(rng, price), vat))
        packed['groups'].append(g)
    categories.append(packed)
    return {'codeRules': [NUT_RULE], 'categories': categories}


# ---- clothes ----

COLOURS = ['Beyaz', 'Siyah', 'Gri', 'Laci', 'Mavi', 'Bej', 'Haki', 'Bordo', 'Pembe', 'Yeşil', 'Ekru', 'Vizon',
           'Kırmızı']
LETTER_SIZES = ['XS', 'S', 'M', 'L', 'XL', 'XXL']

CLOTHES = [  # category, group (model), short name on the line, colours, sizes, price
    ('Kadın', 'Basic Tişört', 'Tişört', ['Beyaz', 'Siyah', 'Pembe', 'Bej'], LETTER_SIZES[:5], 249.99),
    ('Kadın', 'Saten Bluz', 'Bluz', ['Ekru', 'Siyah', 'Bordo'], LETTER_SIZES[:5], 549.99),
    ('Kadın', 'Midi Elbise', 'Elbise', ['Siyah', 'Yeşil', 'Kırmızı'], LETTER_SIZES[:5], 899.99),
    ('Kadın', 'Mom Kot Pantolon', 'Mom Kot', ['Mavi', 'Siyah'], ['34', '36', '38', '40', '42'], 799.99),
    ('Kadın', 'Triko Hırka', 'Hırka', ['Bej', 'Gri', 'Vizon'], LETTER_SIZES[1:5], 699.99),
    ('Erkek', 'Polo Yaka Tişört', 'Polo', ['Beyaz', 'Laci', 'Bordo', 'Haki'], LETTER_SIZES[1:], 399.99),
    ('Erkek', 'Oxford Gömlek', 'Gömlek', ['Beyaz', 'Mavi', 'Pembe'], LETTER_SIZES[1:], 649.99),
    ('Erkek', 'Slim Kot Pantolon', 'Slim Kot', ['Mavi', 'Siyah', 'Gri'], ['30', '31', '32', '33', '34', '36'], 849.99),
    ('Erkek', 'Kapüşonlu Sweatshirt', 'Sweat', ['Gri', 'Siyah', 'Laci'], LETTER_SIZES[1:], 749.99),
    ('Erkek', 'Şişme Mont', 'Mont', ['Siyah', 'Laci', 'Haki'], LETTER_SIZES[1:], 1999.99),
    ('Çocuk', 'Baskılı Tişört', 'Baskılı', ['Beyaz', 'Mavi', 'Pembe'], ['4-5', '6-7', '8-9', '10-11'], 199.99),
    ('Çocuk', 'Eşofman Takımı', 'Eşofman', ['Gri', 'Laci', 'Pembe'], ['4-5', '6-7', '8-9', '10-11'], 449.99),
    ('Çocuk', 'Pijama Takımı', 'Pijama', ['Mavi', 'Pembe'], ['2-3', '4-5', '6-7', '8-9'], 349.99),
    ('Aksesuar', 'Çorap', 'Çorap', ['Beyaz', 'Siyah', 'Gri'], ['36-40', '41-45'], 49.99),
    ('Aksesuar', 'Deri Kemer', 'Kemer', ['Siyah', 'Vizon'], ['90', '100', '110'], 299.99),
    ('Aksesuar', 'Bere ve Atkı', 'Bere', ['Siyah', 'Gri', 'Bordo', 'Ekru'], ['STD'], 179.99),
]


def clothes():
    categories, by_name, item = [], {}, 0
    for cat, group, short, colours, sizes, price in CLOTHES:
        if cat not in by_name:
            by_name[cat] = {'i': f'C{len(categories) + 1:02d}', 'n': cat, 'groups': []}
            categories.append(by_name[cat])
        c = by_name[cat]
        g = {'i': f'{c["i"]}{len(c["groups"]) + 1}', 'n': group, 'products': []}
        for colour in colours:
            for size in sizes:
                item += 1
                name = f'{short} {colour} {size}'
                g['products'].append(product(ean13(f'8697000{item:05d}'), name, price, 10))
        c['groups'].append(g)
    return categories


# ---- market ----

# Shop brands of the demo, not real ones.
MARKET_BRANDS = {
    'Süt ve Kahvaltılık': ['Oba', 'Alp', 'Sarp', 'Ilgaz', 'Ova', 'Yayla', 'Köy', 'Ege', 'Nur', 'Has', 'Otlu', 'Çayır', 'Toros', 'Meram'],
    'Temel Gıda': ['Nil', 'Ece', 'Tuna', 'Aras', 'Ada', 'Efe', 'Asil', 'Ova', 'Sofra', 'Harman', 'Tarla', 'Başak', 'Anka', 'Bereket'],
    'Atıştırmalık': ['Ela', 'Şen', 'Cici', 'Neva', 'Neşe', 'Tatlı', 'Çıtır', 'Gül', 'Naz', 'Keyif', 'Mutlu', 'Tad', 'Lezzet', 'Şeker'],
    'İçecek': ['Göl', 'Irmak', 'Nehir', 'Pınarbaşı', 'Dere', 'Kaya', 'Serin', 'Buzul', 'Doruk', 'Ilıca', 'Kaynak', 'Berrak', 'Çağlar'],
    'Fırın': ['Has', 'Ekin', 'Başak', 'Köz', 'Ocak', 'Fırıncı', 'Ekmekçi'],
    'Dondurulmuş': ['Ilgaz', 'Tipi', 'Buz', 'Kar', 'Ayaz', 'Kutup', 'Soğuk', 'Kırağı'],
    'Temizlik': ['Saf', 'Nur', 'Duru', 'Sedef', 'Ak', 'Pak', 'Işıl', 'Misk', 'Bulut', 'Temiz', 'Beyaz', 'Köpük', 'Parlak'],
    'Kişisel Bakım': ['Su', 'Nil', 'Ela', 'Ece', 'Gül', 'Lale', 'Ebru', 'Nergis', 'Zambak', 'Sümbül', 'Orkide', 'Papatya', 'Menekşe'],
    'Et ve Tavuk': ['Ova', 'Yayla', 'Mera', 'Otlak', 'Kasap', 'Çiftlik'],
    'Meyve ve Sebze': ['Ova', 'Yeşil', 'Bahçe', 'Bostan', 'Ekin', 'Toprak'],
    'Evcil Hayvan': ['Tüy', 'Mırnav', 'Can', 'Pati', 'Dost', 'Minik'],
    'Kırtasiye ve Ev': ['Işık', 'Usta', 'Atlas', 'Defne', 'Pratik', 'Yıldız', 'Kalemci'],
}

MARKET = [  # category, VAT, [(group, [(item, [(size, price)])])]
    ('Süt ve Kahvaltılık', 1, [
        ('Süt', [('Süt', [('200ml', 10), ('500ml', 20), ('1L', 35), ('1.5L', 50)]), ('Light Süt', [('1L', 37)]),
                 ('Laktozsuz Süt', [('1L', 45)]), ('Kakaolu Süt', [('200ml', 15), ('500ml', 28), ('1L', 50)]),
                 ('Çilekli Süt', [('200ml', 15)]), ('Muzlu Süt', [('200ml', 15)]),
                 ('Ayran', [('200ml', 9), ('300ml', 12), ('1L', 30), ('2L', 55)]), ('Kefir', [('1L', 55)]),
                 ('Keçi Sütü', [('500ml', 45)]), ('Günlük Süt', [('1L', 38)]),
                 ('Vanilyalı Süt', [('200ml', 15)])]),
        ('Yoğurt', [('Yoğurt', [('500g', 35), ('1kg', 60), ('1.5kg', 85), ('2kg', 110), ('3kg', 160)]), ('Süzme Yoğurt', [('500g', 60)]),
                    ('Tava Yoğurt', [('1kg', 75)]), ('Meyveli Yoğurt', [("4'lü", 45)]),
                    ('Light Yoğurt', [('750g', 50)]),
                    ('Kaymaklı Yoğurt', [('1kg', 70)]), ('Keçi Yoğurdu', [('500g', 65)])]),
        ('Peynir', [('Beyaz Peynir', [('250g', 65), ('500g', 120), ('1kg', 230)]), ('Kaşar', [('200g', 90), ('400g', 170), ('700g', 290), ('1kg', 400)]),
                    ('Tost Peyniri', [('250g', 95)]), ('Tulum Peyniri', [('250g', 140)]),
                    ('Labne', [('200g', 50)]), ('Krem Peynir', [('180g', 45)]), ('Lor', [('500g', 45)]),
                    ('Çeçil Peyniri', [('200g', 110)]), ('Dil Peyniri', [('250g', 120)]),
                    ('Keçi Peyniri', [('400g', 160)]), ('Mihaliç', [('250g', 130)]),
                    ('Örgü Peyniri', [('250g', 110)]), ('Eski Kaşar', [('350g', 220)])]),
        ('Tereyağı ve Margarin', [('Tereyağı', [('125g', 60), ('250g', 110), ('500g', 210), ('1kg', 400)]),
                                  ('Margarin', [('250g', 35), ('500g', 65)]), ('Kaymak', [('200g', 90)])]),
        ('Yumurta', [('Yumurta', [("6'lı", 38), ("10'lu", 60), ("15'li", 90), ("30'lu", 170)]),
                     ('Gezen Tavuk', [("10'lu", 85)])]),
        ('Zeytin', [('Siyah Zeytin', [('250g', 60), ('500g', 110), ('1kg', 200), ('2kg', 380)]), ('Yeşil Zeytin', [('500g', 100), ('1kg', 190)]),
                    ('Kırma Zeytin', [('400g', 90)]), ('Dolgu Zeytin', [('250g', 70)])]),
        ('Reçel ve Bal', [('Çilek Reçeli', [('380g', 55)]), ('Vişne Reçeli', [('380g', 60)]),
                          ('Kayısı Reçeli', [('380g', 55)]), ('İncir Reçeli', [('380g', 65)]),
                          ('Süzme Bal', [('460g', 180), ('850g', 320)]), ('Petek Bal', [('400g', 260)]),
                          ('Üzüm Pekmezi', [('700g', 90)]), ('Tahin', [('300g', 80)]),
                          ('Kakaolu Krema', [('400g', 90)])]),
        ('Şarküteri', [('Sucuk', [('250g', 150), ('500g', 290), ('1kg', 560)]), ('Dana Salam', [('200g', 60)]),
                       ('Hindi Füme', [('100g', 55)]), ('Pastırma', [('100g', 150)]),
                       ('Sosis', [('500g', 110)])]),
    ]),
    ('Temel Gıda', 1, [
        ('Makarna', [('Spagetti', [('500g', 15), ('1kg', 28)]), ('Burgu', [('500g', 15), ('1kg', 28)]), ('Fiyonk', [('500g', 15), ('1kg', 28)]),
                     ('Kalem', [('500g', 15), ('1kg', 28)]), ('Arpa Şehriye', [('500g', 16)]), ('Tel Şehriye', [('500g', 16)]),
                     ('Erişte', [('500g', 30)]), ('Mantı', [('500g', 70)]), ('Lazanya', [('500g', 35)])]),
        ('Bakliyat', [('Kırmızı Mercimek', [('1kg', 60), ('2kg', 115)]), ('Yeşil Mercimek', [('1kg', 70)]),
                      ('Nohut', [('500g', 35), ('1kg', 65), ('2.5kg', 155)]), ('Kuru Fasulye', [('500g', 48), ('1kg', 90), ('2.5kg', 215)]), ('Barbunya', [('1kg', 100)]),
                      ('Pilavlık Bulgur', [('1kg', 40), ('3kg', 110)]), ('Köftelik Bulgur', [('1kg', 40)]),
                      ('Baldo Pirinç', [('1kg', 80), ('2.5kg', 190)]),
                      ('Osmancık Pirinç', [('1kg', 65), ('2kg', 125)])]),
        ('Un ve Şeker', [('Buğday Unu', [('1kg', 25), ('2kg', 45), ('5kg', 105), ('10kg', 200)]), ('Mısır Unu', [('500g', 25)]),
                         ('İrmik', [('500g', 22)]), ('Nişasta', [('200g', 15)]),
                         ('Toz Şeker', [('1kg', 40), ('3kg', 115), ('5kg', 190)]), ('Küp Şeker', [('750g', 50)]),
                         ('Pudra Şekeri', [('250g', 20)]), ('Kabartma Tozu', [('5x10g', 15)]),
                         ('Vanilin', [('5x5g', 12)])]),
        ('Sıvı Yağ', [('Ayçiçek Yağı', [('1L', 75), ('2L', 145), ('4L', 280), ('5L', 340)]),
                      ('Zeytinyağı', [('500ml', 190), ('1L', 350), ('2L', 680), ('5L', 1600)]), ('Mısır Yağı', [('1L', 90)]),
                      ('Fındık Yağı', [('1L', 110)])]),
        ('Salça ve Sos', [('Domates Salçası', [('830g', 70), ('3kg', 220)]), ('Biber Salçası', [('650g', 90)]),
                          ('Ketçap', [('400g', 40)]), ('Mayonez', [('400g', 50)]), ('Hardal', [('250g', 35)]),
                          ('Nar Ekşisi', [('330g', 45)]), ('Acı Sos', [('250g', 40)])]),
        ('Konserve', [('Ton Balığı', [('2x80g', 90)]), ('Bezelye', [('400g', 35)]), ('Mısır', [('220g', 30)]),
                      ('Barbunya Pilaki', [('400g', 45)]), ('Közlenmiş Biber', [('340g', 55)]),
                      ('Karışık Turşu', [('680g', 50)]), ('Kornişon Turşu', [('680g', 60)]),
                      ('Dolma', [('400g', 60)])]),
        ('Baharat', [('Karabiber', [('50g', 40)]), ('Pul Biber', [('80g', 35)]), ('Kimyon', [('50g', 30)]),
                     ('Nane', [('30g', 20)]), ('Kekik', [('30g', 25)]), ('Sumak', [('60g', 25)]),
                     ('İyotlu Tuz', [('750g', 15)]), ('Kaya Tuzu', [('500g', 25)]),
                     ('Köfte Harcı', [('60g', 20)]), ('Tarçın', [('40g', 30)])]),
        ('Çay ve Kahve', [('Siyah Çay', [('500g', 120), ('1kg', 230), ('2kg', 440)]), ('Demlik Poşet', [('48li', 95)]),
                          ('Bardak Poşet', [('100lü', 85)]), ('Yeşil Çay', [('20li', 50)]),
                          ('Ihlamur', [('20li', 45)]), ('Türk Kahvesi', [('100g', 60), ('250g', 140), ('500g', 270)]),
                          ('Filtre Kahve', [('250g', 180)]), ('Granül Kahve', [('100g', 190)]),
                          ('3ü1 Arada', [('10lu', 70)]),
                          ('Kuşburnu Çayı', [('20li', 45)]), ('Papatya Çayı', [('20li', 45)]),
                          ('Adaçayı', [('20li', 45)]), ('Rize Çayı', [('1kg', 240)]),
                          ('Sıcak Çikolata', [('10lu', 70)]), ('Salep', [('200g', 80)])]),
    ]),
    ('Atıştırmalık', 10, [
        ('Çikolata', [('Sütlü Çikolata', [('80g', 40), ('200g', 95)]), ('Bitter Çikolata', [('80g', 45), ('200g', 105)]),
                      ('Fındıklı Tablet', [('80g', 50)]), ('Fıstıklı Tablet', [('80g', 55)]),
                      ('Gofret', [('36g', 12), ("6'lı", 65)]), ('Fındıklı Gofret', [('36g', 15)]),
                      ('Çikolatalı Bar', [('40g', 20)]), ('Karamelli Bar', [('40g', 20)]),
                      ('Beyaz Çikolata', [('80g', 45)]), ('Bademli Tablet', [('80g', 55)]),
                      ('Sütlü Çikolata', [('30g', 15)]), ('Fındıklı Tablet', [('150g', 90)])]),
        ('Bisküvi', [('Bisküvi', [('150g', 20)]), ('Pötibör', [('175g', 18)]), ('Kraker', [('100g', 15)]),
                     ('Kremalı Bisküvi', [('100g', 15)]), ('Yulaflı Bisküvi', [('150g', 30)]),
                     ('Tuzlu Kraker', [('200g', 25)]), ('Çubuk Kraker', [('100g', 15)]),
                     ('Kakaolu Bisküvi', [('150g', 22)]), ('Sade Bisküvi', [('150g', 18)]),
                     ('Bisküvi', [('400g', 45)])]),
        ('Cips', [('Patates Cipsi', [('40g', 15), ('110g', 40), ('170g', 55)]), ('Mısır Cipsi', [('110g', 40)]),
                  ('Baharatlı Cips', [('110g', 42)]), ('Patlamış Mısır', [('100g', 25)]),
                  ('Pirinç Patlağı', [('100g', 30)]),
                  ('Peynirli Cips', [('110g', 42)]), ('Mısır Çerezi', [('75g', 15)])]),
        ('Kek ve Kurabiye', [('Kakaolu Kek', [('200g', 35)]), ('Limonlu Kek', [('200g', 35)]),
                             ('Mozaik Pasta', [('400g', 90)]), ('Kurabiye', [('200g', 40)]),
                             ('Cevizli Kurabiye', [('1kg', 220)]), ('Tuzlu Kurabiye', [('200g', 40)])]),
        ('Şekerleme', [('Sakız', [('27g', 12)]), ('Jelibon', [('80g', 20)]), ('Lokum', [('250g', 60)]),
                       ('Akide Şekeri', [('200g', 45)]), ('Naneli Şeker', [('50g', 15)]),
                       ('Meyveli Şeker', [('90g', 20)]),
                       ('Lolipop', [('20g', 5)]), ('Karamela', [('100g', 25)]), ('Pamuk Şeker', [('40g', 15)])]),
        ('Paketli Kuruyemiş', [('Karışık Çerez', [('150g', 95)]), ('Antep Fıstığı', [('150g', 150)]),
                               ('Fındık İçi', [('150g', 90)]), ('Leblebi', [('200g', 40)]),
                               ('Ay Çekirdeği', [('180g', 35)]), ('Yer Fıstığı', [('200g', 50)])]),
    ]),
    ('İçecek', 10, [
        ('Su', [('Su', [('0.5L', 5), ('1.5L', 10), ('5L', 25), ('10L', 35)]),
                ('Maden Suyu', [('200ml', 8), ('1L', 20), ('6x200ml', 45)]),
                ('Meyveli Soda', [('200ml', 12)])]),
        ('Gazlı İçecek', [('Kola', [('250ml', 20), ('330ml', 25), ('1L', 40), ('1.5L', 50), ('2.5L', 65)]), ('Gazoz', [('1L', 30)]),
                          ('Portakallı Gazoz', [('1L', 32)]), ('Limonata', [('1L', 35)]),
                          ('Zencefilli Gazoz', [('1L', 34)]),
                          ('Şekersiz Kola', [('330ml', 25), ('1L', 40)]), ('Gazoz', [('330ml', 18), ('2.5L', 50)])]),
        ('Meyve Suyu', [('Vişne Nektarı', [('200ml', 15), ('1L', 45)]), ('Şeftali Nektarı', [('1L', 45)]), ('Şeftali Suyu', [('200ml', 15)]),
                        ('Kayısı Nektarı', [('1L', 45)]), ('Portakal Suyu', [('1L', 60)]),
                        ('Elma Suyu', [('1L', 50)]), ('Karışık Meyve', [('1L', 45)]),
                        ('Nar Suyu', [('1L', 70)]),
                        ('Ananas Nektarı', [('1L', 50)]), ('Mandalina Suyu', [('1L', 60)]),
                        ('Domates Suyu', [('1L', 55)]), ('Vişne Nektarı', [('330ml', 22)])]),
        ('Soğuk Çay ve Enerji', [('Soğuk Çay', [('330ml', 22), ('1L', 35)]), ('Limonlu Soğuk Çay', [('1L', 35)]),
                                 ('Enerji İçeceği', [('250ml', 40)]), ('Şalgam', [('1L', 35)]),
                                 ('Boza', [('1L', 45)])]),
    ]),
    ('Et ve Tavuk', 1, [
        ('Kırmızı Et', [('Dana Kıyma', [('500g', 230), ('1kg', 450)]), ('Kuşbaşı', [('500g', 260)]),
                        ('Dana Antrikot', [('500g', 380)]), ('Kuzu Pirzola', [('500g', 400)]),
                        ('Kasap Köfte', [('500g', 210)])]),
        ('Tavuk', [('Bütün Tavuk', [('1.5kg', 150)]), ('Tavuk Göğüs', [('500g', 110), ('1kg', 210)]),
                   ('Tavuk But', [('1kg', 120)]), ('Tavuk Kanat', [('1kg', 140)]), ('Tavuk Baget', [('1kg', 110)]),
                   ('Tavuk Şiş', [('500g', 130)])]),
    ]),
    ('Meyve ve Sebze', 1, [
        ('Paketli Sebze', [('Domates', [('1kg', 35)]), ('Salatalık', [('1kg', 30)]), ('Patates', [('2kg', 40)]),
                           ('Soğan', [('2kg', 35)]), ('Havuç', [('1kg', 25)]), ('Marul', [('Adet', 20)]),
                           ('Roka', [('Demet', 15)]), ('Maydanoz', [('Demet', 10)])]),
        ('Paketli Meyve', [('Elma', [('1kg', 40)]), ('Muz', [('1kg', 70)]), ('Portakal', [('2kg', 50)]),
                           ('Mandalina', [('1kg', 35)]), ('Limon', [('500g', 25)]), ('Çilek', [('500g', 60)]),
                           ('Üzüm', [('1kg', 55)])]),
    ]),
    ('Fırın', 1, [
        ('Ekmek', [('Somun Ekmek', [('250g', 10)]), ('Tam Buğday Ekmek', [('1kg', 25)]),
                   ('Çavdar Ekmeği', [('400g', 30)]), ('Tost Ekmeği', [('600g', 35)]),
                   ('Lavaş', [("10'lu", 35)]), ('Galeta', [('200g', 25)]), ('Grissini', [('125g', 20)]),
                   ('Simit', [("5'li", 50)]), ('Bazlama', [("5'li", 45)]),
                   ('Poğaça', [("5'li", 50)]), ('Açma', [("5'li", 55)]), ('Yufka', [("3'lü", 45)]),
                   ('Kete', [("4'lü", 60)]), ('Baget', [('250g', 15)])]),
    ]),
    ('Dondurulmuş', 10, [
        ('Dondurulmuş Gıda', [('Pizza', [('2x400g', 170)]), ('Donuk Patates', [('1kg', 80)]),
                              ('Karışık Sebze', [('450g', 50)]), ('Sigara Böreği', [('500g', 110)]),
                              ('Mantı', [('1kg', 140)]), ('Köfte', [('500g', 160)]),
                              ('Tavuk Nugget', [('500g', 130)]), ('Dondurma', [('500ml', 90), ('1L', 150)]),
                              ('Çilekli Dondurma', [('1L', 150)]), ('Külah Dondurma', [("4'lü", 120)]),
                              ('Ispanak', [('450g', 45)]), ('Brokoli', [('450g', 55)]), ('Bamya', [('450g', 60)]),
                              ('Hamburger Köfte', [("4'lü", 130)])]),
    ]),
    ('Evcil Hayvan', 20, [
        ('Mama ve Kum', [('Kedi Maması', [('400g', 60), ('1.5kg', 200), ('3kg', 380)]), ('Köpek Maması', [('1kg', 110), ('3kg', 300), ('10kg', 900)]),
                         ('Kedi Konservesi', [('100g', 30)]), ('Kedi Kumu', [('5L', 90), ('10L', 160)]),
                         ('Kuş Yemi', [('500g', 50)]), ('Balık Yemi', [('50g', 40)])]),
    ]),
    ('Temizlik', 20, [
        ('Çamaşır', [('Toz Deterjan', [('1.5kg', 100), ('4kg', 250), ('6kg', 360), ('9kg', 520)]), ('Sıvı Deterjan', [('1.5L', 120), ('3L', 220)]),
                     ('Yumuşatıcı', [('1.5L', 65), ('3L', 120), ('5L', 190)]), ('Çamaşır Suyu', [('4L', 80)]),
                     ('Leke Çıkarıcı', [('1L', 110)]),
                     ('Renkli Deterjan', [('4kg', 260)]), ('Çamaşır Suyu', [('1L', 25)])]),
        ('Bulaşık', [('Bulaşık Sıvısı', [('750ml', 50), ('1.5L', 90), ('2.6L', 140)]), ('Bulaşık Tableti', [('40lı', 280)]),
                     ('Parlatıcı', [('500ml', 110)]), ('Makine Tuzu', [('1.5kg', 60)])]),
        ('Ev Temizliği', [('Yüzey Temizleyici', [('1L', 60)]), ('Cam Sil', [('500ml', 50)]),
                          ('Yağ Çözücü', [('750ml', 70)]), ('Tuz Ruhu', [('1L', 35)]),
                          ('Sarı Güç', [('750ml', 55)]), ('Sünger', [("3'lü", 30)]),
                          ('Çöp Torbası', [('20li', 45)]),
                          ('Halı Şampuanı', [('1L', 90)]), ('Oda Spreyi', [('300ml', 70)]), ('Bez', [("3'lü", 40)]),
                          ('Eldiven', [('M', 30), ('L', 30)])]),
        ('Kağıt Ürünleri', [('Tuvalet Kağıdı', [('32li', 280)]), ('Kağıt Havlu', [("6'lı", 120)]),
                            ('Peçete', [('100lü', 30)]), ('Islak Mendil', [('90lı', 45)]),
                            ('Cep Mendili', [('10lu', 25)]),
                            ('Alüminyum Folyo', [('10m', 40)]), ('Streç Film', [('30m', 35)]),
                            ('Pişirme Kağıdı', [('8m', 35)]), ('Buzdolabı Poşet', [('40lı', 30)])]),
    ]),
    ('Kırtasiye ve Ev', 20, [
        ('Pil ve Ampul', [('Pil', [("AA 4'lü", 80), ("AAA 4'lü", 80), ('9V', 70)]),
                          ('Led Ampul', [('9W', 45), ('12W', 60), ('15W', 75)]), ('Kibrit', [("10'lu", 15)]),
                          ('Çakmak', [('Adet', 15)]), ('Mum', [("6'lı", 40)]), ('Uzatma Kablosu', [('3m', 180)])]),
        ('Kırtasiye', [('Tükenmez', [('Mavi', 15), ('Siyah', 15), ('Kırmızı', 15), ('Yeşil', 15)]),
                       ('Kurşun Kalem', [("12'li", 60)]), ('Defter', [('A4', 45), ('A5', 30)]), ('Silgi', [('Adet', 10)]),
                       ('Yapıştırıcı', [('20g', 25)]), ('Şeffaf Bant', [('Adet', 20)]), ('Boya Kalemi', [("12'li", 90)])]),
    ]),
    ('Kişisel Bakım', 20, [
        ('Saç ve Vücut', [('Şampuan', [('400ml', 75), ('500ml', 90), ('700ml', 120)]), ('Saç Kremi', [('500ml', 90)]),
                          ('Duş Jeli', [('500ml', 80)]), ('Sıvı Sabun', [('500ml', 40), ('1.5L', 90)]),
                          ('Kalıp Sabun', [("4'lü", 60)]), ('Kolonya', [('100ml', 35), ('400ml', 90), ('1L', 180)]),
                          ('Deodorant', [('150ml', 110)]), ('El Kremi', [('75ml', 60)]),
                          ('Saç Boyası', [('Siyah', 90), ('Kahve', 90), ('Kumral', 90), ('Sarı', 90)]),
                          ('Jöle', [('250ml', 60)]), ('Saç Spreyi', [('250ml', 80)]), ('Güneş Kremi', [('50ml', 250)]),
                          ('Vücut Losyonu', [('400ml', 120)])]),
        ('Ağız Bakımı', [('Diş Macunu', [('75ml', 60), ('125ml', 90)]), ('Diş Fırçası', [('Orta', 40)]),
                         ('Ağız Gargarası', [('500ml', 110)]), ('Diş İpi', [('50m', 55)])]),
        ('Tıraş ve Bebek', [('Tıraş Köpüğü', [('200ml', 90)]), ('Tıraş Bıçağı', [("4'lü", 120)]),
                            ('Bebek Bezi', [('40lı', 350)]), ('Bebek Şampuanı', [('700ml', 130)]),
                            ('Pamuk', [('100g', 35)]),
                            ('Hijyenik Ped', [('10lu', 55)]), ('Kulak Çubuğu', [('100lü', 30)])]),
    ]),
]


def market():
    rng = random.Random(869)
    brand_factor = {}
    brand_code = {}
    categories, seen = [], set()
    for ci, (cat, vat, groups) in enumerate(MARKET):
        c = {'i': f'M{ci + 1:02d}', 'n': cat, 'groups': []}
        brands = MARKET_BRANDS[cat]
        for b in brands:
            brand_factor.setdefault(b, 0.85 + 0.4 * rng.random())
            brand_code.setdefault(b, [1000 + len(brand_code), 0])
        for gi, (group, items) in enumerate(groups):
            g = {'i': f'{c["i"]}{gi + 1:02d}', 'n': group, 'products': []}
            for item, sizes in items:
                # Every brand of the aisle that fits the name width; a long name goes without brands.
                names = [(b, f'{b} {item}') for b in brands]
                for size, price in sizes:
                    fitting = [(b, n) for b, n in names if len(f'{n} {size}') <= NAME_MAX]
                    if not fitting:
                        fitting = [(brands[0], item)]  # the shop's own label
                    for brand, base in fitting:
                        name = f'{base} {size}'
                        if name in seen:
                            continue
                        seen.add(name)
                        code = brand_code[brand]
                        code[1] += 1
                        barcode = ean13(f'869{code[0]:04d}{code[1]:05d}')
                        p = shelf_price(rng, price * brand_factor[brand] * (0.95 + 0.1 * rng.random()))
                        g['products'].append(product(barcode, name, p, vat))
            c['groups'].append(g)
        categories.append(c)
    return categories


def main():
    check = '--check' in sys.argv
    ok = write('demo_nut.json', nuts(), check)
    ok = write('demo_clo.json', clothes(), check) and ok
    ok = write('demo_mkt.json', market(), check) and ok
    return 0 if ok else 1


if __name__ == '__main__':
    sys.exit(main())
