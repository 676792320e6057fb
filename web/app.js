// Wires the page's controls to the core: entries, media files, codes, decoded clips and the
// preview's stretched pixels all come from the module; this script composes nothing.
import PlimSms from './plimsms.js';

const $ = (id) => document.getElementById(id);
const pictureSelector = $('picture');
const soundSelector = $('sound');
const play = $('play');
const code = $('code');
const copy = $('copy');
const send = $('send');
const share = $('share');
const reading = $('reading');
const preview = $('preview');
const canvas = $('image');
const noPicture = $('nopicture');
const announce = $('announce');
const form = $('form');

const core = await PlimSms();
const text = (pointer) => core.UTF8ToString(pointer);

// A selector's position: -1 while it still shows its starting text, a hidden first option.
const position = (selector) => selector.selectedIndex - 1;

function fill(selector, count, textOf) {
  for (let p = 0; p < count; p++) selector.add(new Option(text(textOf(p)), String(p)));
  selector.disabled = false;
}
fill(pictureSelector, core._plimsms_picture_count(), core._plimsms_picture_text);
fill(soundSelector, core._plimsms_sound_count(), core._plimsms_sound_text);

function showCode(pointer) {
  code.value = text(pointer);
  say(`Code for SMS: ${code.value}`);
}

function say(message) {
  announce.textContent = message;
}

// Copies bytes into the module's memory for one call, then frees them.
function withBytes(bytes, call) {
  const at = core._malloc(bytes.length);
  try {
    core.HEAPU8.set(bytes, at);
    return call(at);
  } finally {
    core._free(at);
  }
}

// The preview ----------------------------------------------------------------------------------

let shown = 0; // the entry on the preview, as the window's list index
let factor = 1; // the preview's whole multiple of 151 x 135 device pixels
const pictures = new Map(); // entry -> decoded pixels

async function decodedPicture(entry) {
  if (!pictures.has(entry)) {
    pictures.set(entry, (async () => {
      const response = await fetch(text(core._plimsms_picture_file(entry)));
      if (!response.ok) throw new Error(`${response.status} ${response.url}`);
      const bitmap = await createImageBitmap(await response.blob());
      const surface = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = surface.getContext('2d', { willReadFrequently: true });
      context.fillStyle = '#fff';
      context.fillRect(0, 0, bitmap.width, bitmap.height);
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    })());
  }
  try {
    return await pictures.get(entry);
  } catch (error) {
    pictures.delete(entry);
    throw error;
  }
}

export function stretched(picture, width, height) {
  const out = new ImageData(width, height);
  const to = core._malloc(width * height * 4);
  try {
    withBytes(picture.data, (from) =>
      core._plimsms_stretch(from, picture.width, picture.height, to, width, height));
    out.data.set(core.HEAPU8.subarray(to, to + width * height * 4));
  } finally {
    core._free(to);
  }
  return out;
}

async function drawPreview() {
  const entry = shown;
  if (!text(core._plimsms_picture_file(entry))) {
    delete canvas.dataset.entry;
    canvas.hidden = true;
    noPicture.hidden = false;
    return;
  }
  const picture = await decodedPicture(entry);
  if (entry !== shown) return; // a later choice draws itself
  canvas.width = 151 * factor;
  canvas.height = 135 * factor;
  canvas.getContext('2d').putImageData(stretched(picture, canvas.width, canvas.height), 0, 0);
  canvas.dataset.entry = String(entry);
  canvas.setAttribute('aria-label', pictureSelector.options[entry + 1].text);
  canvas.hidden = false;
  noPicture.hidden = true;
}

function showPicture(entry) {
  if (entry < 0 || entry === shown) return;
  shown = entry;
  drawPreview().catch(() => {}); // a picture that cannot be had leaves the preview as it was
}

// Layout lengths fall on a grid of 1/64 CSS px; a canvas whose CSS size misses its device size
// by a fraction of a pixel is resampled on the screen, columns and rows doubled or dropped.
const onGrid = (cssLength) => Math.abs(cssLength * 64 - Math.round(cssLength * 64)) < 1e-6;

// The largest whole multiple of 151 x 135 device pixels that fits the page's width and whose CSS
// size is exact; the largest that fits where none is.
function fitPreview() {
  const ratio = window.devicePixelRatio || 1;
  const room = form.clientWidth - 32;
  const fits = Math.max(1, Math.floor((room * ratio) / 151));
  factor = fits;
  for (let k = fits; k >= 1; k--) {
    if (onGrid((151 * k) / ratio) && onGrid((135 * k) / ratio)) {
      factor = k;
      break;
    }
  }
  preview.style.setProperty('--preview-width', `${(151 * factor) / ratio}px`);
  preview.style.setProperty('--preview-height', `${(135 * factor) / ratio}px`);
  drawPreview().catch(() => {});
}
let density;
function watchDensity() {
  density?.removeEventListener('change', watchDensity);
  density = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
  density.addEventListener('change', watchDensity);
  fitPreview();
}
window.addEventListener('resize', fitPreview);
watchDensity();

// The clips ------------------------------------------------------------------------------------

let audio = null;
let playing = null; // the source that plays, if any
let playRequest = 0; // the latest play or stop; an older clip still loading is dropped
const clips = new Map(); // clip -> its decoded samples

// The catalogue's clip files, clip k for sound position k + 1.
export function clipFiles() {
  const files = [];
  for (let k = 0; text(core._plimsms_clip_file(k)); k++) files.push(text(core._plimsms_clip_file(k)));
  return files;
}

// The clip's samples as the module decodes them: 16-bit, interleaved, with their rate.
export function clipSamples(clip) {
  if (!clips.has(clip)) {
    clips.set(clip, (async () => {
      const response = await fetch(text(core._plimsms_clip_file(clip)));
      if (!response.ok) throw new Error(`${response.status} ${response.url}`);
      const wave = new Uint8Array(await response.arrayBuffer());
      if (!withBytes(wave, (at) => core._plimsms_clip_decode(at, wave.length)))
        throw new Error(`clip ${clip} is no MS ADPCM WAVE`);
      const at = core._plimsms_clip_samples();
      const count = core._plimsms_clip_sample_count();
      return {
        channels: core._plimsms_clip_channels(),
        rate: core._plimsms_clip_rate(),
        samples: new Int16Array(core.HEAP16.buffer.slice(at, at + 2 * count)),
      };
    })());
  }
  const decoded = clips.get(clip);
  decoded.catch(() => clips.delete(clip));
  return decoded;
}

function stopClip() {
  playRequest++;
  if (playing) {
    playing.onended = null;
    playing.stop();
    playing = null;
  }
  delete form.dataset.playing;
}

async function playClip(clip) {
  audio ??= new AudioContext(); // made in the tap itself, which lets it sound
  if (audio.state === 'suspended') audio.resume();
  stopClip();
  const request = playRequest;
  const { channels, rate, samples } = await clipSamples(clip);
  if (request !== playRequest) return;
  const frames = samples.length / channels;
  const buffer = audio.createBuffer(channels, frames, rate);
  for (let c = 0; c < channels; c++) {
    const out = buffer.getChannelData(c);
    for (let i = 0; i < frames; i++) out[i] = samples[i * channels + c] / 32768;
  }
  const source = audio.createBufferSource();
  source.buffer = buffer;
  source.connect(audio.destination);
  source.onended = () => {
    if (playing === source) stopClip();
  };
  source.start();
  playing = source;
  form.dataset.playing = String(clip);
}

// The handlers ---------------------------------------------------------------------------------

function choosePicture(p) {
  showPicture(p);
  return core._plimsms_picture_change(p);
}

function chooseSound(s) {
  const shown = core._plimsms_sound_change(s);
  if (!core._plimsms_play_enabled()) {
    play.disabled = true;
  } else {
    stopClip();
    play.disabled = false;
  }
  return shown;
}

// Send and Share work on the composed code, and only while the field holds it.
function offerCode(offered) {
  send.disabled = !offered;
  share.disabled = !offered;
}

pictureSelector.addEventListener('change', () => {
  showCode(choosePicture(position(pictureSelector)));
  reading.textContent = '';
  offerCode(code.value !== '');
});

soundSelector.addEventListener('change', () => {
  showCode(chooseSound(position(soundSelector)));
  reading.textContent = '';
  offerCode(code.value !== '');
});

// A text read as plimsms-code --check reads it. A code whose check agrees chooses its pair as
// the selectors would; anything else leaves them and says why. Returns the code it read, or ''.
function readCode(typed) {
  const bytes = new TextEncoder().encode(typed);
  const status = withBytes(bytes, (at) => core._plimsms_read(at, bytes.length));
  const line = text(core._plimsms_read_line());
  if (status !== 0) {
    reading.textContent = line;
    offerCode(false);
    return '';
  }
  reading.textContent = '';
  const p = core._plimsms_read_picture();
  const s = core._plimsms_read_sound();
  const read = text(core._plimsms_read_code());
  pictureSelector.selectedIndex = p + 1;
  soundSelector.selectedIndex = s + 1;
  choosePicture(p);
  chooseSound(s);
  offerCode(true);
  say(`${read}: ${line}`);
  return read;
}

code.addEventListener('input', () => readCode(code.value));

// The address's fragment names a pair: "#4404C" opens with it chosen.
function readFragment() {
  const fragment = location.hash.slice(1);
  if (!fragment) return;
  let typed = fragment;
  try {
    typed = decodeURIComponent(fragment);
  } catch {}
  const read = readCode(typed);
  if (read) code.value = read;
}
window.addEventListener('hashchange', readFragment);

play.addEventListener('click', () => {
  const clip = core._plimsms_sound_clip();
  if (clip >= 0) playClip(clip).catch(() => {}); // a clip that cannot be had is silent
});

// A tap on the page's background stops the clip; taps on the controls are theirs. The form
// listens too, since some phones deliver taps on plain content to listeners below the document.
function backgroundTap(event) {
  if (event.target.closest('select, button, input, label, a, .preview')) return;
  if (core._plimsms_sound_clip() >= 0) stopClip();
}
form.addEventListener('click', backgroundTap);
document.addEventListener('click', (event) => {
  if (!form.contains(event.target)) backgroundTap(event);
});

// The space-delimited word around the caret, selected; the whole code wherever the caret is.
function selectWord() {
  const value = code.value;
  const caret = code.selectionStart ?? 0;
  // The module reads the text as UTF-16, the string's own units, so positions carry over.
  const units = new Uint16Array(value.length);
  for (let i = 0; i < value.length; i++) units[i] = value.charCodeAt(i);
  const [start, end] = withBytes(new Uint8Array(units.buffer), (at) => [
    core._plimsms_word_start(at, units.length, caret),
    core._plimsms_word_end(at, units.length, caret),
  ]);
  code.setSelectionRange(start, end);
  return value.slice(start, end);
}

function copyBySelection() {
  const focused = document.activeElement;
  code.focus();
  const copied = document.execCommand('copy');
  if (focused instanceof HTMLElement) focused.focus();
  return copied;
}

let copiedTimer = 0;
async function copyCode() {
  const word = selectWord();
  let copied = false;
  if (window.isSecureContext && navigator.clipboard) {
    copied = await navigator.clipboard.writeText(word).then(() => true, () => false);
  }
  if (!copied) copied = copyBySelection();
  if (!copied) return;
  const caption = copy.querySelector('span');
  caption.textContent = 'Copied';
  say(word ? `Copied ${word}` : 'Copied');
  clearTimeout(copiedTimer);
  copiedTimer = setTimeout(() => { caption.textContent = 'Copy'; }, 1500);
}
copy.addEventListener('click', copyCode);
code.addEventListener('dblclick', copyCode);

// Send opens the messaging app with the code as the message; Share hands the code and a link to
// its pair to whatever app the person picks. Neither is shown where the browser cannot. No
// browser says whether it can open an sms: address; a touch screen is taken for a phone's.
send.hidden = !matchMedia('(pointer: coarse)').matches;
send.addEventListener('click', () => {
  window.open(text(core._plimsms_send_address()), '_self');
});
const shareData = () => {
  const link = new URL(location.href);
  link.hash = text(core._plimsms_fragment());
  return { text: text(core._plimsms_code()), url: link.href };
};
share.hidden = !(navigator.share && (navigator.canShare?.({ url: location.href }) ?? true));
share.addEventListener('click', () => {
  navigator.share(shareData()).catch(() => {}); // a share the person cancels is no fault
});

readFragment();

document.documentElement.dataset.ready = '';
performance.mark('selectors-ready');

if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
