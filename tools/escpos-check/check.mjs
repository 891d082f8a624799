// Encodes the commands our Epson driver sends with esc-pos-encoder, a library nobody here wrote,
// and compares them with the bytes the driver really sent (escpos_dump's JSON).
//   node check.mjs DUMP.json
import { readFileSync } from 'node:fs';
import EscPosEncoder from 'esc-pos-encoder';
// esc-pos-encoder's own code-page tables (pinned with it in package-lock.json), for the displays.
import CodepageEncoder from '@point-of-sale/codepage-encoder';

const dump = JSON.parse(readFileSync(process.argv[2], 'utf8'));
const hex = (bytes) => Buffer.from(bytes).toString('hex');
// The encoder ends every line with CR LF where our drivers send LF only; the commands are compared.
const encode = (build) => {
  let h = hex(build(new EscPosEncoder()).encode());
  if (h.endsWith('0a0d')) h = h.slice(0, -4);
  return h;
};
const text = '12,50 € ğışİĞŞüöçÜÖÇ';
const qr = 'https://velkaro.example/f/8F3K-2291';

let failures = 0;
const check = (name, ok, detail) => {
  console.log(`${ok ? 'agree   ' : 'DISAGREE'} ${name}${detail ? ': ' + detail : ''}`);
  if (!ok) failures++;
};
const contains = (name, actual, expected, detail) =>
  check(name, actual.includes(expected), `${detail || ''} expected …${expected}… in ${actual}`);

// Initialise: ESC @ first; the encoder adds its own Kanji-off and font selection after it.
const init = encode((e) => e.initialize()).slice(0, 4);
check('initialize starts with ESC @', dump['epson.initialize'].startsWith(init), `${init} vs ${dump['epson.initialize']}`);

// Code page 857 with the euro sign and the Turkish letters: the same table selection and bytes.
contains('code page 857 text', dump['epson.text'], encode((e) => e.codepage('cp857').text(text)) + '0a');

// Bold: ESC E n, of which only bit 0 counts; the encoder sends n = 1.
const bold = encode((e) => e.bold(true).text('x')).slice(0, 6);
const ours = dump['epson.emphasize'].match(/1b45([0-9a-f]{2})/);
check('bold (ESC E, bit 0 of n)', bold.startsWith('1b45') && ours && (parseInt(ours[1], 16) & 1) === 1,
  `encoder ${bold}, driver 1b45${ours ? ours[1] : '??'}`);

// "@BIG " on the Epson is double width (GS ! 0x10); the encoder's width(2) gives the same command.
contains('double size (width 2)', dump['epson.big'], encode((e) => e.width(2).text('x')).slice(0, 6));

// Partial cut: GS V 1 and nothing more after it but the next command or the end of the job.
const cut = encode((e) => e.cut('partial'));
const afterCut = dump['epson.text'].split(cut);
check('partial cut', afterCut.length === 2 && (afterCut[1] === '' || afterCut[1].startsWith('1b')),
  `${cut} in ${dump['epson.text']}`);

// Drawers: pin 2 for A, pin 5 for B, 50 ms on and 500 ms off.
check('drawer A pulse (pin 2)', dump['epson.drawerA'] === encode((e) => e.pulse(0, 50, 500)),
  `${dump['epson.drawerA']} vs ${encode((e) => e.pulse(0, 50, 500))}`);
check('drawer B pulse (pin 5)', dump['epson.drawerB'] === encode((e) => e.pulse(1, 50, 500)),
  `${dump['epson.drawerB']} vs ${encode((e) => e.pulse(1, 50, 500))}`);

// QR: the Epson model leaves it out; the generic thermal printer prints it as the encoder does.
check('no QR on the Epson', !dump['epson.qr'].includes('1d286b'), '');
contains('QR (model 2, module 6, level M)', dump['thermal.qr'], encode((e) => e.qrcode(qr, 2, 6, 'm')));

// Customer displays: two 20-column lines, centred (half the missing width in front, rounded down).
const centre = (t) => {
  const pad = 20 - t.length;
  return ' '.repeat(Math.floor(pad / 2)) + t + ' '.repeat(pad - Math.floor(pad / 2));
};
const cp857 = (t) => hex(CodepageEncoder.encode(centre(t), 'cp857'));
const ascii = (t) => hex(Buffer.from(centre(t), 'latin1'));
const line1 = 'ğışİĞŞ', line2 = 'üöçÜÖÇ';
// The CD7220 family has no Turkish letters: they become their plain Latin letters.
const plain1 = 'gisIGS', plain2 = 'uocUOC';
contains('IBM SurePOS 500 display, line 1 (10 00, cp857)', dump['vfd.ibm.text'], '1000' + cp857(line1));
contains('IBM SurePOS 500 display, line 2 (10 14, cp857)', dump['vfd.ibm.text'], '1014' + cp857(line2));
contains('PL100F display, line 1 (US $ 1 1, cp857)', dump['vfd.pl100f.text'], '1f240101' + cp857(line1));
contains('PL100F display, line 2 (US $ 1 2, cp857)', dump['vfd.pl100f.text'], '1f240102' + cp857(line2));
contains('PL100F display selects table 8 (cp857)', dump['vfd.pl100f.text'], '1b7408');
contains('CD7220 display, line A', dump['vfd.cd7220.text'], '1b5141' + ascii(plain1) + '0d');
contains('CD7220 display, line B', dump['vfd.cd7220.text'], '1b5142' + ascii(plain2) + '0d');

if (failures) {
  console.error(`${failures} command(s) differ from the encoder`);
  process.exit(1);
}
