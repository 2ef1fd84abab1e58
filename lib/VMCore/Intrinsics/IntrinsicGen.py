#!/usr/bin/env python3
"""Generates the intrinsic catalogue tables from Intrinsics.desc.

Usage: IntrinsicGen.py <description> <enum output> <table output>

The description lists the catalogue block by block (see its header). This
script expands the Vekt vector rules, sorts every block by its key, checks
the block sizes and the matching properties the lookup relies on, and writes
two C++ fragments: the enumerators of the identifiers and the constant tables
behind the catalogue operations.
"""

import re
import sys

# ---------------------------------------------------------------------------
# Types
#
# A type is kept as its text in the description's notation. The C++ side
# gets a table of distinct types, each a (kind, a, b) triple.

SCALARS = {'void', 'f32', 'f64', 'bf16', '{}'}


def check_type(text, where):
    base = text.rstrip('*')
    if base in SCALARS or base in ('any0', 'any1'):
        return
    if re.fullmatch(r'i(1|8|16|32|64)', base):
        return
    if re.fullmatch(r'v\d+(i1|i8|i16|i32|i64|f32|f64|bf16)', base):
        return
    fail('%s: unknown type "%s"' % (where, text))


def fail(message):
    sys.stderr.write('IntrinsicGen: %s\n' % message)
    sys.exit(1)


# ---------------------------------------------------------------------------
# Vekt vector type pairs

MULTS = ['mf4', 'mf2', 'm1', 'm2', 'm4', 'm8']
MULT_LOG2 = {'mf4': -2, 'mf2': -1, 'm1': 0, 'm2': 1, 'm4': 2, 'm8': 3}
LOG2_MULT = {v: k for k, v in MULT_LOG2.items()}
TAG_WIDTH = {'i8': 8, 'i16': 16, 'i32': 32, 'u8': 8, 'u16': 16, 'u32': 32,
             'bf16': 16, 'f32': 32}
GROUPS = {'int': ['i8', 'i16', 'i32'], 'uint': ['u8', 'u16', 'u32'],
          'data': ['i8', 'i16', 'i32', 'bf16', 'f32'], 'fp': ['bf16', 'f32']}
MASK = 'v128i1'


class Pair:
    """An element tag with a group multiplier (log2)."""

    def __init__(self, tag, lmul):
        self.tag = tag
        self.lmul = lmul

    def valid(self):
        width = TAG_WIDTH.get(self.tag)
        if width is None or self.lmul > 3:
            return False
        # The multiplier must be at least the element width / 32.
        return 32 * 2.0 ** self.lmul >= width

    def name(self):
        return self.tag + LOG2_MULT[self.lmul]

    def ir(self):
        width = TAG_WIDTH[self.tag]
        count = 128 * (1 << max(self.lmul, 0)) // width
        elt = {'b': 'bf16', 'f': 'f32'}.get(self.tag[0], 'i%d' % width)
        return 'v%d%s' % (count, elt)

    def scalar(self):
        return 'f32' if self.tag == 'f32' else 'i32'

    def mask_tag(self):
        # "b" and the element width divided by the multiplier.
        return 'b%d' % int(TAG_WIDTH[self.tag] / 2.0 ** self.lmul)

    def with_width(self, width, lmul):
        letter = re.match(r'[a-z]+', self.tag).group(0)
        tag = '%s%d' % (letter, width)
        return Pair(tag if tag in TAG_WIDTH else '?', lmul)

    def scaled(self, factor_log2):
        """Same kind of tag, element width and multiplier scaled together."""
        return self.with_width(int(TAG_WIDTH[self.tag] * 2.0 ** factor_log2),
                               self.lmul + factor_log2)


def all_pairs(tags):
    out = []
    for tag in tags:
        for mult in MULTS:
            pair = Pair(tag, MULT_LOG2[mult])
            if pair.valid():
                out.append(pair)
    return out


def expand_pairs(spec, where):
    """Returns a list of (name part, symbol map) for a pair-set spec."""
    base, _, suffix = spec.partition('+')
    out = []
    if base == 'cfg':
        for pair in all_pairs(['i8', 'i16', 'i32']):
            out.append(('e%d%s' % (TAG_WIDTH[pair.tag], LOG2_MULT[pair.lmul]),
                        {}))
        return out
    if base == 'masks':
        return [('b%d' % n, {}) for n in (1, 2, 4, 8, 16, 32)]
    if base == 'b1':
        return [('b1', {})]
    if base in ('get', 'set'):
        for group, part in ((1, 0), (2, 0), (2, 1), (3, 0), (3, 1), (3, 2)):
            g, p = Pair('i8', group), Pair('i8', part)
            syms = {'G': g.ir(), 'P': p.ir()}
            name = (g.name() + '_' + p.name() if base == 'get'
                    else p.name() + '_' + g.name())
            out.append((name, syms))
        return out
    tags = []
    for item in base.split(','):
        tags.extend(GROUPS.get(item, [item]))
    for tag in tags:
        if tag not in TAG_WIDTH:
            fail('%s: unknown element tag "%s"' % (where, tag))
    for pair in all_pairs(tags):
        name = pair.name()
        syms = pair_symbols(pair)
        if suffix == 'b':
            name += '_' + pair.mask_tag()
        elif suffix == 't':
            name += '_' + pair.tag
        elif suffix in ('s1', 's2', 's4'):
            factor = {'s1': 1, 's2': 2, 's4': 4}[suffix]
            scalar = pair.with_width(TAG_WIDTH[pair.tag] * factor, 0)
            if not scalar.valid():
                continue
            name += '_' + scalar.name()
            syms['S'] = scalar.ir()
        elif suffix:
            fail('%s: unknown pair suffix "%s"' % (where, suffix))
        out.append((name, syms))
    return out


def pair_symbols(pair):
    """The types a signature may name for a pair; None where not valid."""
    def ir(p):
        return p.ir() if p.valid() else None

    width = TAG_WIDTH[pair.tag]
    syms = {'V': pair.ir(), 's': pair.scalar(),
            'N': ir(pair.scaled(-1)), 'W': ir(pair.scaled(1)),
            'E2': ir(pair.scaled(-1)), 'E4': ir(pair.scaled(-2)),
            'F': ir(Pair('f32', pair.lmul)), 'I': ir(Pair('i32', pair.lmul)),
            'Fw': ir(Pair('f32', pair.lmul + 1)),
            'Bh': ir(Pair('bf16', pair.lmul - 1))}
    for index in (8, 16, 32):
        # Index multiplier = data multiplier * index width / element width.
        shift = {8: 0, 16: 1, 32: 2}[index] - {8: 0, 16: 1, 32: 2}[width]
        syms['X%d' % index] = ir(Pair('i%d' % index, pair.lmul + shift))
    return syms


FIXED_SYMBOLS = {'M': MASK, 'vl': 'i32', 'i32': 'i32', 'p': 'i8*',
                 'f': 'f32', 'void': 'void'}


def parse_signature(text, where):
    m = re.fullmatch(r'(\w+)\((.*)\)', text)
    if not m:
        fail('%s: bad signature "%s"' % (where, text))
    return [m.group(1)] + [s for s in m.group(2).split(',') if s]


def resolve(symbols, syms, where):
    out = []
    for s in symbols:
        if s in FIXED_SYMBOLS:
            out.append(FIXED_SYMBOLS[s])
        elif s in syms:
            if syms[s] is None:
                return None
            out.append(syms[s])
        else:
            fail('%s: symbol "%s" has no meaning here' % (where, s))
    return out


def expand_vop(fields, where):
    if len(fields) < 4:
        fail('%s: vop needs an operation, pairs, masked flag and forms' % where)
    op, pairs, masked = fields[0], fields[1], fields[2]
    if masked not in ('m', '-'):
        fail('%s: masked flag must be m or -' % where)
    entries = []
    for formspec in fields[3:]:
        form, _, sigs = formspec.partition('=')
        plain, _, masked_sig = sigs.partition('/')
        plain = parse_signature(plain, where)
        if masked_sig:
            masked_sig = parse_signature(masked_sig, where)
        else:
            masked_sig = [plain[0], 'M'] + plain[1:]
        for part, syms in expand_pairs(pairs, where):
            sig = resolve(plain, syms, where)
            if sig is None:
                continue
            stem = 'llvm.vekt.' + op + ('' if form == '-' else '_' + form)
            name = stem + '_' + part
            entries.append(Entry(name, '-', 'readnone', sig[0], sig[1:]))
            if masked == 'm':
                msig = resolve(masked_sig, syms, where)
                entries.append(Entry(name + '_m', '-', 'readnone', msig[0],
                                     msig[1:]))
    # The attribute rule: loads read memory, stores write it.
    for e in entries:
        if re.fullmatch(r'v(lm|lse\d+|loxei\d+)', op):
            e.attrs = 'readonly'
        elif re.fullmatch(r'v(sm|sse\d+|soxei\d+)', op):
            e.attrs = 'nounwind'
    return entries


# ---------------------------------------------------------------------------
# Catalogue

ATTRS = {'readnone': 544, 'nounwind': 32, 'readonly': 1056, 'noreturn': 36}
OVERLOADS = {'-': 0, 'int': 1, 'fp': 2, 'int2': 3}


class Entry:
    def __init__(self, name, overload, attrs, result, params):
        self.name = name
        self.overload = overload
        self.attrs = attrs
        self.result = result
        self.params = params
        self.reserved = False


def sort_key(name):
    key = name[len('llvm.'):].replace('.', '_')
    # The variable-argument intrinsics sort without their underscore.
    if key in ('va_copy', 'va_end', 'va_start'):
        key = key.replace('_', '')
    # Strided loads and stores sort as if their width digits were absent.
    key = re.sub(r'^vekt_v([ls])se\d+_', r'vekt_v\1se_', key)
    return key.encode()


def enumerator(entry):
    key = sort_key(entry.name).decode()
    m = re.match(r'vekt_v([ls])se_', key)
    if m:
        key = entry.name[len('llvm.'):].replace('.', '_')
    return key


def parse_row(fields, where):
    if len(fields) != 5:
        fail('%s: a member needs five fields' % where)
    name, overload, attrs, result, params = fields
    if not name.startswith('llvm.'):
        fail('%s: "%s" does not begin with "llvm."' % (where, name))
    if overload not in OVERLOADS:
        fail('%s: unknown overload kind "%s"' % (where, overload))
    if attrs not in ATTRS:
        fail('%s: unknown attribute set "%s"' % (where, attrs))
    params = [] if params == '-' else params.split(',')
    for t in [result] + [p for p in params if p != '...']:
        check_type(t, where)
    if '...' in params[:-1]:
        fail('%s: "..." must come last' % where)
    return Entry(name, overload, attrs, result, params)


def read_description(path):
    blocks = []  # (family, expected count, entries)
    for number, line in enumerate(open(path), 1):
        where = '%s:%d' % (path, number)
        fields = line.split()
        if not fields or fields[0].startswith('#'):
            continue
        if fields[0] in ('block', 'vblock'):
            blocks.append((fields[1], int(fields[2]), []))
        elif fields[0] == 'reserved':
            entries = []
            for spec in fields[3:]:
                prefix, _, count = spec.partition('=')
                for i in range(int(count)):
                    e = Entry('%sreserved%d' % (prefix, i), '-', 'nounwind',
                              'void', [])
                    e.reserved = True
                    entries.append(e)
            blocks.append((fields[1], int(fields[2]), entries))
        elif fields[0] == 'vop':
            if not blocks:
                fail('%s: vop outside a block' % where)
            blocks[-1][2].extend(expand_vop(fields[1:], where))
        else:
            if not blocks:
                fail('%s: member outside a block' % where)
            blocks[-1][2].append(parse_row(fields, where))
    return blocks


def build_catalogue(blocks):
    catalogue = []
    for family, count, entries in blocks:
        if len(entries) != count:
            fail('block %s holds %d members, not %d' %
                 (family, len(entries), count))
        if not entries[0].reserved:
            entries.sort(key=lambda e: sort_key(e.name))
        catalogue.extend(entries)
    names = set()
    enums = set()
    for e in catalogue:
        if e.name in names:
            fail('"%s" is listed twice' % e.name)
        names.add(e.name)
        enum = enumerator(e)
        if enum in enums:
            fail('enumerator %s is not unique' % enum)
        enums.add(enum)
    # At most one entry may match any name: no name may begin with an
    # overloaded name followed by ".".
    for o in catalogue:
        if o.overload != '-':
            for e in catalogue:
                if e.name.startswith(o.name + '.'):
                    fail('"%s" collides with overloaded "%s"' %
                         (e.name, o.name))
    return catalogue


# ---------------------------------------------------------------------------
# Output

def type_triple(text, index_of):
    if text.endswith('*'):
        return ('Pointer', index_of(text[:-1]), 0)
    if text in ('any0', 'any1'):
        return ('Overload', int(text[3]), 0)
    if text == 'void':
        return ('Void', 0, 0)
    if text == 'f32':
        return ('Float', 0, 0)
    if text == 'f64':
        return ('Double', 0, 0)
    if text == 'bf16':
        return ('BFloat', 0, 0)
    if text == '{}':
        return ('EmptyStruct', 0, 0)
    m = re.fullmatch(r'i(\d+)', text)
    if m:
        return ('Integer', int(m.group(1)), 0)
    m = re.fullmatch(r'v(\d+)(\w+)', text)
    return ('Vector', index_of(m.group(2)), int(m.group(1)))


def write_outputs(catalogue, enum_path, table_path):
    with open(enum_path, 'w') as out:
        out.write('// Generated by IntrinsicGen.py from Intrinsics.desc.\n')
        for e in catalogue:
            out.write('  %s,\n' % enumerator(e))

    types = []
    type_index = {}

    def index_of(text):
        if text not in type_index:
            triple = type_triple(text, index_of)
            type_index[text] = len(types)
            types.append(triple)
        return type_index[text]

    sig_data = []
    sig_index = {}
    descs = []
    for e in catalogue:
        if e.reserved:
            descs.append((0xFFFF, 0, 0))
            continue
        vararg = bool(e.params) and e.params[-1] == '...'
        params = e.params[:-1] if vararg else e.params
        sig = tuple([int(vararg), len(params), index_of(e.result)] +
                    [index_of(p) for p in params])
        if sig not in sig_index:
            sig_index[sig] = len(sig_data)
            sig_data.extend(sig)
        descs.append((sig_index[sig], ATTRS[e.attrs], OVERLOADS[e.overload]))
    if len(sig_data) >= 0xFFFF or len(types) >= 0xFFFF:
        fail('signature tables exceed 16-bit offsets')

    ids = {e.name: i + 1 for i, e in enumerate(catalogue)}
    described = [e for e in catalogue if not e.reserved]
    fixed = sorted((e for e in described if e.overload == '-'),
                   key=lambda e: e.name.encode())
    overloaded = sorted((e for e in described if e.overload != '-'),
                        key=lambda e: e.name.encode())

    with open(table_path, 'w') as out:
        out.write('// Generated by IntrinsicGen.py from Intrinsics.desc.\n\n')
        out.write('static constexpr llvm::StringLiteral NameTable[] = {\n')
        out.write('    "not_intrinsic",\n')
        for e in catalogue:
            out.write('    "%s",\n' % e.name)
        out.write('};\n\n')
        out.write('static const TypeDesc TypeTable[] = {\n')
        for kind, a, b in types:
            out.write('    {TypeDesc::%s, %d, %d},\n' % (kind, a, b))
        out.write('};\n\n')
        out.write('static const uint16_t SignatureTable[] = {\n')
        for start in range(0, len(sig_data), 16):
            out.write('    %s,\n' % ', '.join(str(v) for v in
                                              sig_data[start:start + 16]))
        out.write('};\n\n')
        out.write('static const IntrinsicDesc DescTable[] = {\n')
        out.write('    {NoSignature, %d, 0},\n' % ATTRS['nounwind'])
        for (sig, attrs, overload), e in zip(descs, catalogue):
            sig_text = 'NoSignature' if sig == 0xFFFF else str(sig)
            out.write('    {%s, %d, %d},\n' % (sig_text, attrs, overload))
        out.write('};\n\n')
        for label, entries in (('FixedByName', fixed),
                               ('OverloadedByName', overloaded)):
            out.write('static const uint16_t %s[] = {\n' % label)
            for start in range(0, len(entries), 12):
                out.write('    %s,\n' % ', '.join(
                    str(ids[e.name]) for e in entries[start:start + 12]))
            out.write('};\n\n')


def main(argv):
    if len(argv) != 4:
        fail('usage: IntrinsicGen.py <description> <enum output> '
             '<table output>')
    catalogue = build_catalogue(read_description(argv[1]))
    write_outputs(catalogue, argv[2], argv[3])


if __name__ == '__main__':
    main(sys.argv)
