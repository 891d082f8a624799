// Encodes the commands our Epson driver sends with esc-pos-encoder, a library nobody here wrote,
// and compares them with the bytes the driver really sent (escpos_dump's JSON).
//   node check.mjs DUMP.json
import { readFileSync } from 'node:fs';
import EscPosEncoder from 'esc-pos-encoder';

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

if (failures) {
  console.error(`${failures} command(s) differ from the encoder`);
  process.exit(1);
}
