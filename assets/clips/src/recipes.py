"""The twenty clips' recipes. Each takes a Kit and returns a file; the driver fits it to the
clip's length and level."""

import formant
from synth import aspiration, brass, nasal, nasal_formants, note, steady


def yippee(top, ee_length, seed):
    """ "Yip-pee!" on a high voice: the tongue gliding from "y" into a short "i", the lips
    shutting for the "p", their release and a puff of breath, then a long bright "ee"."""
    yip = 0.2
    i_formants = [([(0, 300), (0.05, 300), (0.1, 460), (yip - 0.035, 460), (yip, 300)], 90),
                  ([(0, 2600), (0.05, 2600), (0.1, 2050), (yip - 0.035, 2050), (yip, 1700)], 130),
                  ([(0, 3300), (0.1, 2900)], 200), ([(0, 4100)], 300)]
    first = formant.vowel(yip, [(0, top * 0.85), (yip, top)], [(0, 0), (0.02, 0.5), (0.07, 1), (yip - 0.02, 0.9), (yip, 0)],
                          i_formants, breath=0.03, vibrato=(6, 10), seed=seed)
    ee_formants = steady((380, 90), (2700, 140), (3350, 200), (4200, 300))
    ee = formant.vowel(ee_length, [(0, top * 1.1), (0.12, top * 1.35), (ee_length * 0.6, top * 1.3), (ee_length, top * 1.05)],
                       [(0, 0), (0.03, 1), (ee_length * 0.6, 0.9), (ee_length, 0)], ee_formants,
                       breath=0.04, vibrato=(7, 30), seed=seed + 1)
    closure = 0.07
    release = formant.burst(0.015, 1100, 2500, [(0, 1), (0.004, 0.6), (0.015, 0)], seed=seed + 2)
    puff = aspiration(0.04, [(0, 0.6), (0.04, 0.3)], ee_formants, seed + 3)
    at = yip + closure
    return formant.place(at + 0.05 + ee_length, (0, formant.peak(first), 1), (at, formant.peak(release), 0.45),
                         (at + 0.01, formant.peak(puff), 0.25), (at + 0.045, formant.peak(ee), 1))


def yippi(k):
    # Two cheers of "Yip-pee!", the second higher and longer, a small sparkle of bells
    # well behind them.
    voice = k.voiced(formant.place(2.4, (0.05, yippee(360, 0.45, 1), 0.9), (1.1, yippee(430, 0.8, 11), 1)))
    bells = [k.fx(k.synth(0.6, "pluck", note(n)), "fade", "q", 0, 0.6, 0.5) for n in ("C6", "E6", "G6", "C7")]
    sparkle = k.mix(*[(b, 0.12 * i, 0) for i, b in enumerate(bells)])
    return k.verb(k.mix((voice, 0, 0), (sparkle, 1.55, -24)), 25, 50, 50)


def mmmm(k):
    # "Mmm... mmmmm!": relishing something good, each hum rising in pleasure and falling
    # contentedly, the second longer and more pleased; no breath before them.
    first = nasal(1.6, [(0, 165), (0.6, 215), (1.6, 155)], [(0, 0), (0.12, 1), (1.1, 0.9), (1.6, 0)], 1,
                  bright=150, vibrato=(5, 15))
    second = nasal(3.6, [(0, 170), (1.0, 255), (1.8, 245), (3.6, 150)], [(0, 0), (0.15, 1), (2.6, 0.85), (3.6, 0)], 2,
                   bright=200, vibrato=(5.5, 28))
    return k.verb(k.voiced(formant.place(5.7, (0.05, first, 0.8), (2.0, second, 1))), 25, 50, 40)


def oooh(k):
    # An impressed "Ooooh!": one rounded "oo", never opening to "oh" or closing to "m", that
    # rises in wonder and falls away slowly.
    length = 4.2
    oo = formant.vowel(length, [(0, 230), (0.9, 330), (1.9, 265), (2.5, 290), (4.2, 185)],
                       [(0, 0), (0.18, 0.8), (0.9, 1), (2.6, 0.8), (3.2, 0.6), (4.2, 0)],
                       steady((360, 60), (850, 80), (2650, 150), (3800, 250), (4500, 300)), breath=0.05,
                       vibrato=(5, 18))
    return k.verb(k.voiced(oo), 40, 50, 40)


def tada(k):
    # A drum roll and a rising fanfare that land on a held chord with a cymbal, then "Ta-daa!".
    g4, a4, b4, c5, d5, e5, f5, g5 = (note(n) for n in ("G4", "A4", "B4", "C5", "D5", "E5", "F5", "G5"))
    roll = k.fx(k.synth(1.3, "whitenoise"), "sinc", "800-4500", "tremolo", 22, 90,
                "fade", "q", 1.2, 1.3, 0.05, "gain", -12)
    parts, t = [(roll, 0, 0)], 1.35
    for pick, land in ((g4, [c5, e5 / 2, g4]), (a4, [d5, note("F#4"), a4]), (b4, [e5, note("G#4"), b4])):
        for _ in range(3):
            parts.append((brass(k, [pick, pick / 2], 0.12), t, 0))
            t += 0.15
        parts.append((brass(k, land, 0.55), t, 0))
        t += 0.75
    for f in (c5, d5, e5, f5, g5):
        parts.append((brass(k, [f, f / 2], 0.11), t, 0))
        t += 0.13
    parts.append((brass(k, [g4, b4, d5], 0.2), t + 0.05, 0))
    hit = t + 0.45
    held = 3.8
    parts.append((brass(k, [note(n) for n in ("C3", "C4", "E4", "G4", "C5", "E5", "G5")], held, attack=0.05, release=1.2), hit, 3))
    cymbal = k.fx(k.synth(3.5, "whitenoise"), "sinc", "3500-5200", "fade", "l", 0.005, 3.5, 3.4, "gain", -20)
    drum = k.fx(k.synth(1.5, "sine", "90:45"), "fade", "l", 0.003, 1.5, 1.45, "gain", -2)
    parts += [(cymbal, hit, 0), (drum, hit, 0)]
    band = k.verb(k.mix(*parts), 60, 50, 100)
    voice = k.verb(k.say("Ta-daaa!", "en+m3", pitch=60, speed=120), 30)
    return k.mix((band, 0, 0), (voice, hit + held + 0.2, -2))


def ohh_ahh(k):
    # A small crowd watching fireworks: a rounded "Ohhh..." (F1 and F2 near 450 and 800 Hz)
    # rising as the rocket climbs, then an open "Ahhh..." (near 750 and 1200 Hz) falling as
    # the sparks come down.
    oh_f, ah_f = (450, 800, 2450, 3300, 4100), (750, 1200, 2600, 3400, 4200)
    widths = (80, 90, 150, 250, 300)
    crowd, oh, ah, gap = [], 2.7, 3.1, 0.3
    for i, (base, scale) in enumerate(((112, 1.0), (135, 1.0), (205, 1.08), (230, 1.1), (255, 1.12))):
        start = 0.05 + 0.05 * i
        o = formant.vowel(oh, [(0, base * 0.9), (2.0, base * 1.25), (oh, base * 1.15)],
                          [(0, 0), (0.3, 1), (oh - 0.4, 0.9), (oh, 0)],
                          [([(0, f * scale)], w) for f, w in zip(oh_f, widths)], breath=0.05, vibrato=(5, 15), seed=i + 1)
        a = formant.vowel(ah, [(0, base * 1.2), (0.4, base * 1.25), (ah, base * 0.8)],
                          [(0, 0), (0.12, 1), (2.0, 0.8), (ah, 0)],
                          [([(0, f * scale)], w) for f, w in zip(ah_f, widths)], breath=0.05, vibrato=(5, 15), seed=i + 11)
        gain = 1 - 0.15 * (i % 2)
        crowd += [(start, formant.peak(o), gain), (start + oh + gap, formant.peak(a), gain)]
    return k.verb(k.voiced(formant.place(6.6, *crowd)), 50, 50, 70)


def laugh(k, syllable, count, shift, fall, soften, gap, slowing):
    """A run of one laughed syllable, each a little lower, softer and further from the next
    (cents, dB and seconds per step), as parts for Kit.cat."""
    parts = []
    for i in range(count):
        parts += [k.fx(syllable, "pitch", shift - fall * i, "gain", -soften * i), gap + slowing * i]
    return parts


def heehee(k):
    # Fits of giggling, each "hee" a little lower than the last, two voices taking turns.
    parts = []
    for voice, pitch, count, shift in (("en+f4", 85, 5, 400), ("en+f2", 99, 6, 600), ("en+f4", 90, 4, 500),
                                       ("en+f2", 95, 5, 700), ("en+f4", 80, 4, 350)):
        parts += laugh(k, k.say("hee!", voice, pitch=pitch, speed=260), count, shift, 70, 1.2, 0.03, 0.015)
        parts += [k.breath(0.35, 1800, -20), 0.2]
    return k.verb(k.cat(*parts), 30, 50, 50)


def hahaha(k):
    # A hearty belly laugh: runs of "ha" sliding down and slowing, gasps between, a last sigh.
    parts = []
    ha = k.say("Ha!", "en+m3", pitch=55, speed=260)
    for count, shift in ((6, 300), (5, 450), (5, 250)):
        parts += laugh(k, ha, count, shift, 60, 0.8, 0.025, 0.012)
        parts += [k.breath(0.4, 1400, -16), 0.08]
    sigh = k.stretch(k.sing("Haah", "en+m3", pitch=50, speed=100), 0.9, "bend", ".1,-400,.6", "fade", "h", 0, 0, 0.5)
    return k.verb(k.cat(*parts, sigh), 30, 50, 50)


def ahhh(k):
    # A long relieved "Aaahhh" after a deep breath, trailing into a breathy sigh.
    base = k.sing("Ahh", "en+m3", pitch=50, speed=90)
    sigh = k.stretch(base, 4.6, "bend", ".1,250,.5", ".2,-600,3.2", "fade", "h", 0.1, 0, 1.8)
    airy = k.stretch(k.sing("Ahh", "en+whisper", pitch=50, speed=90), 5.0, "fade", "h", 0.5, 0, 2.5, "gain", -6)
    soft = k.stretch(base, 2.4, "pitch", -200, "bend", ".1,-400,1.8", "fade", "h", 0.1, 0, 1.3, "gain", -5)
    return k.verb(k.cat(k.breath(0.8, 1000, -10), k.mix((sigh, 0, 0), (airy, 0.3, 0)), 0.3, soft), 35, 50, 50)


def umm(k):
    # Stalling for time: "Umm...", a doubtful "uhh...", then a drawn-out "ummm".
    a = k.stretch(k.say("Umm.", "en+m3", pitch=50, speed=110), 1.9)
    b = k.stretch(k.say("Uhh?", "en+m3", pitch=45, speed=110), 1.3)
    c = k.stretch(k.say("Umm.", "en+m3", pitch=40, speed=100), 2.4, "bend", ".4,150,.5", ".2,-250,.9")
    return k.verb(k.cat(a, 0.35, b, 0.3, c), 30, 50, 40)


def choir_part(k, voice, pitch, notes, lengths):
    """One choir line singing "A-men" on two notes, doubled for a fuller section."""
    ah = k.sing("Aah", voice, pitch=pitch, speed=90)
    men = k.tune(k.sing("men", voice, pitch=pitch, speed=90), notes[1])
    first = k.tune(k.stretch(ah, lengths[0]), notes[0], "fade", "t", 0.3, 0, 0.05)
    # Hold the vowel, not the consonants: stretch the middle of "men" most.
    m = k.stretch(k.piece(men, 0, 0.2), 0.3)
    e = k.stretch(k.piece(men, 0.2, 0.7), lengths[1] - 1.0)
    n = k.stretch(k.piece(men, 0.7, 1.0), 0.7, "fade", "t", 0, 0, 0.6)
    line = k.join(first, m, e, n)
    return k.fx(line, "chorus", 0.6, 0.9, 50, 0.4, 0.25, 2, "-t", 60, 0.3, 0.4, 1.8, "-s")


def amen(k):
    # A choir's plagal "A-men" (F major to C major), over a soft organ.
    parts = (("en+f3", 60, ("F4", "E4")), ("en+f2", 45, ("C4", "C4")),
             ("en+m3", 55, ("A3", "G3")), ("en+m1", 35, ("F3", "C3")))
    lengths = (3.9, 5.4)
    choir = k.mix(*[(choir_part(k, v, p, [note(n) for n in ns], lengths), 0.3, 0) for v, p, ns in parts])
    organ = []
    for chord, start, length in ((("F3", "A3", "C4", "F4"), 0, lengths[0] + 0.3),
                                 (("C3", "G3", "C4", "E4"), lengths[0] + 0.3, lengths[1] - 0.4)):
        tones = [(k.synth(length, "sine", note(n) * h), 0, -6 * h) for n in chord for h in (1, 2, 3)]
        organ.append((k.fx(k.mix(*tones), "fade", "t", 0.25, length, 0.6), start, 0))
    return k.verb(k.mix((choir, 0, 0), (k.mix(*organ), 0, -16)), 60, 50, 100, 100, 20)


def lalala(k):
    # A cheerful sung "la la la" tune with a light plucked accompaniment, over before the
    # clip ends so that its last note rings out.
    la = k.sing("la", "en+f3", pitch=60, speed=110)
    beat = 0.27
    tune = (("C5", 1), ("C5", 1), ("A4", 1), ("G4", 1), ("A4", 1), ("C5", 1), ("D5", 2),
            ("E5", 1), ("D5", 1), ("C5", 1), ("A4", 1), ("C5", 2.5))
    sung, t = [], 0.1
    for n, d in tune:
        sung.append((k.tune(k.stretch(la, d * beat * 0.92), note(n), "fade", "t", 0.02, 0, 0.06 * d), t, 0))
        t += d * beat
    plucks = [(k.synth(1.0, "pluck", note(n)), 0.1 + at * beat, 0)
              for at, n in ((0, "F3"), (2, "C4"), (4, "F3"), (6, "C4"), (8, "G3"), (10, "D4"),
                            (12, "C3"), (14, "G3"), (14, "C4"))]
    return k.verb(k.mix((k.mix(*sung), 0, 0), (k.mix(*plucks), 0, -14)), 35, 50, 60)


def wail(length, top, seed):
    """One wail of a crying child: lips rounded for "w", opening into a wide "aah" that
    rises, then falls as the breath runs out."""
    w, a = (350, 900, 2700), (1050, 1650, 3200)
    glide = 0.2
    formants = [([(0, f), (0.03, f), (glide, t)], bw) for f, t, bw in zip(w, a, (110, 120, 180))]
    formants += steady((4200, 250), (4900, 300))
    pitch = [(0, top * 0.74), (0.25, top), (length * 0.45, top * 0.96), (length, top * 0.64)]
    loud = [(0, 0), (0.04, 0.5), (glide, 1), (length - 0.3, 0.85), (length, 0)]
    return formant.vowel(length, pitch, loud, formants, breath=0.08, vibrato=(7, 35), seed=seed)


def waah(k):
    # A child crying: long "waaah" wails, each gliding from "w" and falling, with gasps between.
    parts, t = [], 0.05
    for i, (length, top) in enumerate(((1.35, 520), (1.6, 550), (1.15, 500), (0.6, 480))):
        parts.append((wail(length, top, i + 1), t))
        t += length + 0.33
    cry = k.voiced(formant.place(t, *[(at, x, 1) for x, at in parts]))
    gasps = [(k.breath(0.25, 2500, -10), at - 0.3, 0) for _, at in parts[1:]]
    return k.verb(k.mix((cry, 0, 0), *gasps), 20, 50, 30)


def zoom(k):
    # Something shooting past: a rising whine inside a sweeping rush of air.
    whine = k.fx(k.synth(2.6, "sawtooth", "110:2600"), "lowpass", 3000, "fade", "q", 1.6, 2.6, 0.9, "gain", -9)
    rush = k.fx(k.synth(3.0, "pinknoise"), "sinc", "300-900", "bend", ".2,1900,2.2",
                "flanger", 0, 3, 0, 70, 0.5, "fade", "q", 1.8, 3.0, 1.1)
    return k.mix((rush, 0.05, 0), (whine, 0.25, 0))


def aha(k):
    # Working it out: a thoughtful "Aha...", a bright ping of an idea, then a triumphant "A-HA!".
    first = k.say("Aha.", "en+m3", pitch=45, speed=130)
    second = k.fx(k.say("Ahaa!", "en+m3", pitch=70, speed=120), "pitch", 200)
    ping = k.mix((k.synth(2.2, "sine", note("E6")), 0, 0), (k.synth(2.2, "sine", note("B6")), 0, -8))
    ping = k.fx(ping, "fade", "t", 0.002, 2.2, 2.15, "gain", -14)
    return k.verb(k.mix((first, 0.1, 0), (ping, 1.0, 0), (second, 1.3, 0)), 35, 50, 60)


def shriek(length, top, seed):
    """A high "ee" screamed, closed by a "k": the voice stops dead, then the tongue's release
    bursts."""
    ee = formant.vowel(length, [(0, top * 0.8), (0.08, top), (length * 0.7, top), (length, top * 0.9)],
                       [(0, 0), (0.03, 1), (length - 0.02, 0.9), (length, 0)],
                       steady((450, 90), (2900, 150), (3500, 200), (4300, 300)),
                       breath=0.05, vibrato=(8, 45), seed=seed)
    ee = formant.peak(ee)
    release = formant.peak(formant.burst(0.06, 3000, 1800, [(0, 1), (0.012, 0.5), (0.06, 0)], seed=seed + 10), -8)
    return formant.place(length + 0.13, (0, ee, 1), (length + 0.055, release, 1))


def eeek(k):
    # A fright: one shriek of "Eeeek!", then two shorter, higher "eek!"s.
    parts = [(0.05, shriek(0.75, 1050, 1), 1), (1.25, shriek(0.3, 1250, 2), 0.8), (1.9, shriek(0.45, 1200, 3), 0.9)]
    return k.verb(k.voiced(formant.place(2.6, *parts)), 30, 50, 50)


def yikes(k):
    # Shock chords, "Yikes!", a quavering "Yiiikes!", then a small frightened "eep!".
    def stab(chord, seconds, fade, *tremolo):
        return k.fx(brass(k, [note(n) for n in chord], seconds, attack=0.01),
                    "tremolo", *tremolo, "fade", "h", 0, seconds, fade)

    stab1 = stab(("C5", "F#5", "B5"), 1.3, 1.1, 14, 50)
    stab2 = stab(("C#5", "G5", "C6"), 1.2, 1.0, 16, 60)
    first = k.fx(k.say("Yikes!", "en+m3", pitch=80, speed=150), "pitch", 300)
    second = k.stretch(k.fx(k.say("Yikes!", "en+m3", pitch=90, speed=120), "pitch", 500), 1.6,
                       "tremolo", 9, 40)
    eep = k.fx(k.say("eep!", "en+m3", pitch=99, speed=160), "pitch", 700, "tremolo", 11, 40)
    return k.verb(k.mix((stab1, 0, -4), (first, 0.2, 0), (stab2, 1.4, -6), (second, 1.6, 0), (eep, 3.55, -3)),
                  30, 50, 50)


def growl(k, length, hz, bends):
    """A rattling buzz with a rolled r, shaped by a dog's open throat."""
    buzz = k.mix((k.synth(length, "sawtooth", hz), 0, 0), (k.synth(length, "square", hz * 1.01), 0, -6),
                 (k.synth(length, "brownnoise"), 0, -6))
    return k.fx(buzz, "tremolo", 27, 80, "overdrive", 12, "equalizer", 500, "1q", 8,
                "equalizer", 1300, "1.5q", 5, "lowpass", 2200, "bend", *bends,
                "fade", "t", 0.2, length, 0.4)


def grrrr(k):
    # A low warning rumble, then a louder snarling "GRRRR!".
    low = growl(k, 1.4, 62, [".2,150,.6", ".1,-250,.4"])
    loud = growl(k, 1.9, 78, [".1,300,.4", ".8,-350,.5"])
    voice = k.fx(k.say("[[g'r3:r3:r3:]]", "en+croak", pitch=20, speed=90), "pitch", -700, "tremolo", 27, 60)
    return k.verb(k.mix((low, 0, -6), (loud, 1.45, 0), (k.stretch(voice, 1.7), 1.5, -4)), 20, 50, 30)


OOPS_OO = 0.36  # the vowel's length
OOPS_S = OOPS_OO + 0.08 + 0.03  # where the "s" starts after the word's start: after the "p"'s burst


def oops_word(top, seed):
    """ "Oop": lips rounded from the first instant (no glide from "y"), closing for the "p",
    whose release bursts; the "s" is added by the caller, as a hiss above 3.5 kHz."""
    oo = OOPS_OO
    formants = [([(0, 320), (oo - 0.05, 320), (oo, 240)], 70), ([(0, 800), (oo - 0.05, 820), (oo, 650)], 90),
                ([(0, 2300), (oo, 2100)], 150), ([(0, 3300)], 250)]
    vowel = formant.vowel(oo, [(0, top), (0.1, top * 1.15), (oo, top * 0.8)],
                          [(0, 0), (0.025, 1), (oo - 0.04, 0.9), (oo, 0)], formants, breath=0.03, seed=seed)
    release = formant.burst(0.02, 1000, 2200, [(0, 1), (0.005, 0.5), (0.02, 0)], seed=seed + 1)
    return formant.place(oo + 0.1, (0, formant.peak(vowel), 1), (oo + 0.08, formant.peak(release), 0.35))


def oops(k):
    # "Oops!", a short slide whistle falling well behind it, then a sheepish, lower "oops".
    words = [(0.05, 270, 1, 0), (1.75, 200, 5, -4)]
    voice = k.voiced(formant.place(2.6, *[(at, oops_word(top, seed), 10 ** (db / 20)) for at, top, seed, db in words]))
    hiss = [(k.fx(k.synth(0.22, "whitenoise"), "sinc", "3500-5400", "fade", "t", 0.04, 0.22, 0.07), at + OOPS_S, db - 14)
            for at, _, _, db in words]
    slide = k.fx(k.synth(0.6, "sine", "1200:450"), "tremolo", 6, 30, "fade", "h", 0.03, 0.6, 0.2)
    return k.verb(k.mix((voice, 0, 0), *hiss, (slide, 0.95, -26)), 30, 50, 50)


def boo(k):
    # A ghost's moaning "Boooo": lips shut for the "b", a burst as they part, then a low,
    # rounded "oo" that swoops up and down over a cold wind.
    length, shut = 2.9, 0.07
    u = (310, 820, 2250, 3300, 3900)
    start = (220, 650, 2100, 3300, 3900)
    formants = [([(0, s0), (shut, s0), (shut + 0.08, f)], bw) for s0, f, bw in zip(start, u, (60, 80, 120, 200, 250))]
    moan = formant.vowel(length, [(0, 95), (shut, 100), (0.6, 165), (1.2, 125), (1.8, 150), (2.9, 85)],
                         [(0, 0), (0.02, 0.08), (shut, 0.08), (shut + 0.03, 0.7), (0.5, 1), (1.8, 0.8), (2.9, 0)],
                         formants, breath=0.06, vibrato=(4, 30))
    pop = formant.burst(0.02, 900, 1500, [(0, 1), (0.004, 0.6), (0.02, 0)], seed=7)
    # The echo follows the moan only: an echoed burst would be heard as a second "b".
    ghost = k.mix((k.fx(k.voiced(moan), "echo", 0.8, 0.7, 180, 0.25), 0, 0),
                  (k.voiced(formant.place(0.1, (0, pop, 1))), shut, -10))
    wind = k.fx(k.synth(3.2, "pinknoise"), "sinc", "250-900", "flanger", 0, 4, 0, 60, 0.2,
                "fade", "q", 0.8, 3.2, 1.4, "gain", -18)
    return k.verb(k.mix((ghost, 0, 0), (wind, 0, 0)), 50, 50, 60)


def hmmm(k):
    # Pondering: an audible breath through the nose and mouth ("h"), then a long "mmm" whose
    # pitch falls in doubt and rises again as a question.
    h = aspiration(0.32, [(0, 0), (0.2, 1), (0.32, 0.6)],
                   [([(0, 500), (0.32, 300)], 300), ([(0, 1500), (0.32, 1100)], 300), ([(0, 2500)], 400)], 4)
    m = nasal(3.1, [(0, 135), (0.9, 112), (1.8, 100), (2.6, 122), (3.1, 150)],
              [(0, 0), (0.1, 0.8), (0.5, 1), (2.6, 0.9), (3.1, 0)], 3, breath=0.03)
    # The voice starts breathy and clears as the hum settles.
    onset = aspiration(0.4, [(0, 0.8), (0.4, 0)], nasal_formants(), 5)
    return k.verb(k.voiced(formant.place(3.5, (0.03, formant.peak(h), 0.35), (0.28, formant.peak(m), 1),
                                          (0.28, formant.peak(onset), 0.15))), 25, 50, 40)


CLIPS = [
    # number, name, samples, recipe
    (0, "Yippi", 34816, yippi),
    (1, "Mmmm", 78021, mmmm),
    (2, "Oooh", 54760, oooh),
    (3, "Tada", 131854, tada),
    (4, "Ohh Ahh", 83070, ohh_ahh),
    (5, "Heehee", 122575, heehee),
    (6, "Hahaha", 67117, hahaha),
    (7, "Ahhh", 97465, ahhh),
    (8, "Umm", 71803, umm),
    (9, "Amen", 117985, amen),
    (10, "Lalala", 59674, lalala),
    (11, "Waah", 74123, waah),
    (12, "Zoom", 34909, zoom),
    (13, "Aha", 39713, aha),
    (14, "Eeek", 42300, eeek),
    (15, "Yikes", 50469, yikes),
    (16, "Grrrr", 40026, grrrr),
    (17, "Oops", 38403, oops),
    (18, "Boo", 40048, boo),
    (19, "Hmmm", 41319, hmmm),
]
