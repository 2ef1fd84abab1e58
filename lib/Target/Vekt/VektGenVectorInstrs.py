#!/usr/bin/env python3
"""Writes the TableGen definitions of the Vekt vector-unit instructions.

The vector unit has a few thousand instruction forms that follow one naming
rule, V<op>[_M][_<type>]_<operands>, so they are described here family by
family and expanded. Every typed form (a name with an element type) is a
pseudo instruction that the custom inserter replaces by a VSETVL and the
untyped instruction that the concretisation rules below derive from its name;
the untyped instructions are exactly the images of the typed forms, plus the
whole-register moves, the VSETVL forms and the register-group pseudos.

Operand tokens, sources first and the destination last (a store names its
memory operand last): R a general register; S5 and U5 5-bit immediates; I an
index immediate; R or S followed by a group letter a vector register group or
its element 0; Mr, Mrr, Mzr, M<group>r and Mdf memory operands.

Usage: VektGenVectorInstrs.py OUTPUT.td
"""

import sys

# Register groups from a quarter register to eight registers. f, h and s
# occupy one register.
GROUPS = "fhspqo"
GROUP_CLASS = {"f": "VPRegs", "h": "VPRegs", "s": "VPRegs",
               "p": "VPRegPairs", "q": "VPRegQuads", "o": "VPRegOctads"}

ELEMENT_BITS = {"I8": 8, "I16": 16, "I32": 32, "BF16": 16, "F32": 32}
# The groups that vectors of each element width may occupy.
GROUPS_OF_WIDTH = {8: "fhspqo", 16: "hspqo", 32: "spqo"}
# The element-width letter of the untyped unit-stride and strided moves.
MOVE_WIDTH = {"I8": "B", "I16": "W", "BF16": "W", "I32": "L", "F32": "L"}
INDEX_BITS = {"B": 8, "W": 16, "L": 32}
# Doubling the element width doubles the group of the same element count.
WIDTH_STEP = {8: 0, 16: 1, 32: 2}

INT = ["I8", "I16", "I32"]
ALL = ["BF16", "F32", "I8", "I16", "I32"]


def shift(group, steps):
    """The group `steps` sizes above `group` (below when negative), or None."""
    i = GROUPS.index(group) + steps
    return GROUPS[i] if 0 <= i < len(GROUPS) else None


def groups_of(elt):
    return GROUPS_OF_WIDTH[ELEMENT_BITS[elt]]


def narrower(elt):
    return {"I16": "I8", "I32": "I16"}[elt]


# --- Families -------------------------------------------------------------
#
# Each family yields (typed name, tokens, masked) for its forms. Shapes use
# 'g' for the group of the operation; 'n' and 'w' for the narrow and the wide
# group of widening and narrowing forms.

# Same-width operations.
SAME_WIDTH = [
    ("VADD VAND VOR VXOR", "Rg_Rg_Rg R_Rg_Rg S5_Rg_Rg", INT, True),
    ("VSUB VMINU VMIN VMAXU VMAX VMUL VMULH VMULHU VMULHSU VDIVU VDIV VREMU "
     "VREM VMACC VNMSAC VMADD VNMSUB", "Rg_Rg_Rg R_Rg_Rg", INT, True),
    ("VRSUB", "R_Rg_Rg S5_Rg_Rg", INT, True),
    ("VSLL VSRL VSRA", "Rg_Rg_Rg R_Rg_Rg U5_Rg_Rg", INT, True),
    ("VSLIDEUP VSLIDEDOWN", "R_Rg_Rg U5_Rg_Rg", ALL, True),
    ("VSLIDE1UP VSLIDE1DOWN", "R_Rg_Rg", ALL, True),
    ("VFADD VFSUB VFMIN VFMAX VFMUL VFDIV VFMACC VFNMACC VFMSAC VFNMSAC "
     "VFMADD VFNMADD VFMSUB VFNMSUB VFSGNJ VFSGNJN VFSGNJX",
     "Rg_Rg_Rg R_Rg_Rg", ["F32"], True),
    ("VFRSUB VFRDIV", "R_Rg_Rg", ["F32"], True),
    # One source.
    ("VFCLASS VROUNDU VROUND VFTOU VFTOI", "Rg_Rg", ["I32"], True),
    ("VUTOF VITOF", "Rg_Rg", ["F32"], True),
    # The carry, borrow or selector is always in V0; these take no _M.
    ("VADC", "Rg_Rg_Rg R_Rg_Rg S5_Rg_Rg", INT, False),
    ("VSBC", "Rg_Rg_Rg R_Rg_Rg", INT, False),
    ("VMERGE", "Rg_Rg_Rg R_Rg_Rg S5_Rg_Rg", ALL, False),
]

# Compares and carry or borrow outs: the result is one mask register. For
# VMADC and VMSBC the _M forms take a carry-in or borrow-in mask.
COMPARES = [
    ("VMSEQ VMSNE VMSLEU VMSLE VMADC", "Rg_Rg_Rs R_Rg_Rs S5_Rg_Rs", INT),
    ("VMSLTU VMSLT VMSBC", "Rg_Rg_Rs R_Rg_Rs", INT),
    ("VMSGTU VMSGT", "R_Rg_Rs S5_Rg_Rs", INT),
    ("VMFEQ VMFNE VMFLT VMFLE", "Rg_Rg_Rs R_Rg_Rs", ["F32"]),
    ("VMFGT VMFGE", "R_Rg_Rs", ["F32"]),
]

# Reductions into element 0 of one register: the scalar operand, the vector,
# the result. The widening reductions are typed by their source elements.
REDUCTIONS = [
    ("VREDSUM VREDMAXU VREDMAX VREDMINU VREDMIN VREDAND VREDOR VREDXOR",
     "Rs_Rg_Rs", INT),
    ("VWREDSUMU VWREDSUM", "Rs_Rg_Rs", ["I8", "I16"]),
    ("VFREDUSUM VFREDMAX VFREDMIN", "Rs_Rg_Rs", ["F32"]),
    # Products of two byte vectors summed into a word accumulator.
    ("VWWREDMACCU VWWREDMACC", "Rg_Rg_Rs", ["I8"]),
]

# Widening: typed by the wide result; 'n' the narrow group, 'w' one above.
WIDENING = [
    ("VWADDU VWADD VWSUBU VWSUB", "Rn_Rn_Rw R_Rn_Rw Rn_Rw_Rw R_Rw_Rw",
     ["I16", "I32"]),
    ("VWMULU VWMUL VWMULSU VWMACCU VWMACC VWMACCSU", "Rn_Rn_Rw R_Rn_Rw",
     ["I16", "I32"]),
    ("VWMACCUS", "R_Rn_Rw", ["I16", "I32"]),
    # bf16 to f32.
    ("VBF16TOF", "Rn_Rw", ["F32"]),
]

# Narrowing: typed by the narrow result.
NARROWING = [
    ("VNSRL VNSRA", "Rn_Rw_Rn R_Rw_Rn U5_Rw_Rn", ["I8", "I16"]),
    ("VFTOBF16", "Rw_Rn", ["BF16"]),
]

MASK_LOGIC = "VMAND VMNAND VMANDN VMXOR VMOR VMNOR VMORN VMXNOR"

# Mask loads and stores: the ratio of element width to group size.
MASK_MOVES = ["B1", "B2", "B4", "B8", "B16", "B32"]

# The vector-length queries: element width and group multiplier.
VSETVL_KINDS = ["E8MF4", "E8MF2", "E8M1", "E8M2", "E8M4", "E8M8", "E16MF2",
                "E16M1", "E16M2", "E16M4", "E16M8", "E32M1", "E32M2",
                "E32M4", "E32M8"]


class Form:
    """One typed form: its name parts and what its operands are."""

    def __init__(self, mnemonic, elt, tokens, masked, carry=False,
                 prefix=(), mask_after=False):
        self.mnemonic = mnemonic
        self.elt = elt
        self.tokens = tokens.split("_") if isinstance(tokens, str) else tokens
        self.masked = masked
        # VADC, VSBC and VMERGE read their carry or selector from V0.
        self.carry = carry
        # Tokens between the type and the operands: the index width of an
        # indexed move.
        self.prefix = list(prefix)
        self.mask_after = mask_after

    @property
    def typed_name(self):
        parts = [self.mnemonic]
        if self.masked and not self.mask_after:
            parts.append("M")
        parts.append(self.elt)
        parts += self.prefix
        if self.masked and self.mask_after:
            parts.append("M")
        return "_".join(parts + self.tokens)


def fill(shape, **groups):
    """The shape with its group placeholders replaced."""
    return "_".join("R" + groups.get(tok[1:], tok[1:]) if tok[0] == "R"
                    else tok for tok in shape.split("_"))


def typed_forms():
    forms = []
    for mnemonics, shapes, types, maskable in SAME_WIDTH:
        for m in mnemonics.split():
            for masked in ([False, True] if maskable else [False]):
                for shape in shapes.split():
                    for elt in types:
                        if shape.startswith("S5") and elt not in INT:
                            continue
                        for g in groups_of(elt):
                            forms.append(Form(m, elt, fill(shape, g=g), masked,
                                              carry=not maskable))
    for mnemonics, shapes, types in COMPARES:
        for m in mnemonics.split():
            for masked in (False, True):
                for shape in shapes.split():
                    for elt in types:
                        for g in groups_of(elt):
                            forms.append(Form(m, elt, fill(shape, g=g), masked))
    for mnemonics, shape, types in REDUCTIONS:
        for m in mnemonics.split():
            for masked in (False, True):
                for elt in types:
                    for g in groups_of(elt):
                        forms.append(Form(m, elt, fill(shape, g=g), masked))
    for mnemonics, shapes, types in WIDENING:
        for m in mnemonics.split():
            for masked in (False, True):
                for shape in shapes.split():
                    for elt in types:
                        src = "BF16" if m == "VBF16TOF" else narrower(elt)
                        for n in groups_of(src):
                            w = shift(n, 1)
                            if w is None or w not in groups_of(elt):
                                continue
                            forms.append(Form(m, elt, fill(shape, n=n, w=w),
                                              masked))
    for mnemonics, shapes, types in NARROWING:
        for m in mnemonics.split():
            for masked in (False, True):
                for shape in shapes.split():
                    for elt in types:
                        for n in groups_of(elt):
                            w = shift(n, 1)
                            if w is None:
                                continue
                            forms.append(Form(m, elt, fill(shape, n=n, w=w),
                                              masked))
    # Zero and sign extension by two (from the next narrower element) or by
    # four (from bytes to words).
    for m in ("VZEXT", "VSEXT"):
        for masked in (False, True):
            for elt, steps in (("I16", 1), ("I32", 1), ("I32", 2)):
                for w in groups_of(elt):
                    n = shift(w, -steps)
                    if n is None:
                        continue
                    forms.append(Form(m, elt, "R%s_R%s" % (n, w), masked))
    for m in MASK_LOGIC.split():
        forms.append(Form(m, "I1", "Rs_Rs_Rs", False))
    for ratio in MASK_MOVES:
        forms.append(Form("VMOVM", ratio, "Mr_Rs", False))
        forms.append(Form("VMOVM", ratio, "Rs_Mr", False))
    for elt in ALL:
        for g in groups_of(elt):
            forms.append(Form("VMOVS", elt, "S%s_R" % g, False))
            forms.append(Form("VMOVS", elt, "R_S%s" % g, False))
    forms += vmov_forms()
    for kind in VSETVL_KINDS:
        forms.append(Form("VSETVL", "R", kind, False))
    return forms


def vmov_forms():
    forms = []
    for elt in ALL:
        for g in groups_of(elt):
            # Splats and whole moves.
            for shape in ("R%s_R%s", "R_R%s", "S5_R%s"):
                if shape.startswith("S5") and elt not in INT:
                    continue
                forms.append(Form("VMOV", elt, shape.replace("%s", g), False))
            for masked in (False, True):
                # Unit-stride and strided loads and stores.
                for mem in ("Mr", "Mrr"):
                    for tokens in ("%s_R%s" % (mem, g), "R%s_%s" % (g, mem)):
                        forms.append(Form("VMOV", elt, tokens, masked,
                                          mask_after=True))
                # Indexed: the index group is the data group scaled by the
                # index width over the element width.
                for width in ("L", "W", "B"):
                    ix = shift(g, WIDTH_STEP[INDEX_BITS[width]] -
                               WIDTH_STEP[ELEMENT_BITS[elt]])
                    if ix is None:
                        continue
                    for tokens in ("M%sr_R%s" % (ix, g), "R%s_M%sr" % (g, ix)):
                        forms.append(Form("VMOV", elt, tokens, masked,
                                          prefix=[width], mask_after=True))
    return forms


# --- Concretisation ----------------------------------------------------------

WIDE_SOURCE_MNEMONICS = {"VWADD": "VWADDW", "VWADDU": "VWADDUW",
                         "VWSUB": "VWSUBW", "VWSUBU": "VWSUBUW"}


def whole(group):
    return "s" if group in "fh" else group


def concretise_token(tok):
    if tok == "Mrr":
        return "Mzr"
    if len(tok) == 2 and tok[0] in "RS" and tok[1] in GROUPS:
        return tok[0] + whole(tok[1])
    if len(tok) == 3 and tok[0] == "M" and tok[2] == "r" and tok[1] in GROUPS:
        return "M" + whole(tok[1]) + "r"
    return tok


def concrete_name(form):
    """The untyped instruction that the typed form becomes."""
    mnemonic = form.mnemonic
    tokens = form.tokens
    if mnemonic in WIDE_SOURCE_MNEMONICS and tokens[-2] == tokens[-1]:
        mnemonic = WIDE_SOURCE_MNEMONICS[mnemonic]
    if mnemonic in ("VZEXT", "VSEXT"):
        steps = GROUPS.index(tokens[-1][1]) - GROUPS.index(tokens[-2][1])
        mnemonic += "2" if steps == 1 else "4"
    parts = [mnemonic]
    if mnemonic == "VMOV" and ("Mr" in tokens or "Mrr" in tokens):
        parts.append(MOVE_WIDTH[form.elt])
    if mnemonic == "VMOVM":
        parts.append("B")
    parts += form.prefix
    if form.masked:
        parts.append("M")
    return "_".join(parts + [concretise_token(t) for t in tokens])


# --- Operand layouts ---------------------------------------------------------

class Inst:
    """One instruction definition."""

    def __init__(self, name):
        self.name = name
        self.outs = []
        self.ins = []
        self.tied = None
        self.uses = []
        self.defs = []
        self.size = 0
        self.pseudo = False
        self.custom = False
        self.load = False
        self.store = False
        self.remat = False
        self.target_flag = False

    def td(self):
        def dag(kind, ops):
            return "(%s %s)" % (kind, ", ".join("%s:$%s" % o for o in ops))
        base = "VektPseudo" if self.pseudo else "VektInst"
        args = [dag("outs", self.outs), dag("ins", self.ins)]
        if not self.pseudo:
            args.append(str(self.size))
        body = []
        if self.tied:
            body.append('let Constraints = "$%s = $%s";' % self.tied)
        if self.uses:
            body.append("let Uses = [%s];" % ", ".join(self.uses))
        if self.defs:
            body.append("let Defs = [%s];" % ", ".join(self.defs))
        for flag, field in ((self.custom, "usesCustomInserter"),
                            (self.load, "mayLoad"), (self.store, "mayStore"),
                            (self.remat, "isReMaterializable"),
                            (self.target_flag, "VectorIndexedOrSlide")):
            if flag:
                body.append("let %s = 1;" % field)
        text = "def %s : %s<%s>" % (self.name, base, ", ".join(args))
        if not body:
            return text + ";\n"
        return text + " {\n" + "".join("  %s\n" % b for b in body) + "}\n"


def token_operands(tok, index):
    """The machine operands of one source token, named uniquely by index."""
    if tok == "R":
        return [("GPRegs", "rs%d" % index)]
    if tok == "S5":
        return [("s5imm", "imm")]
    if tok == "U5":
        return [("u5imm", "imm")]
    if tok == "I":
        return [("u3imm", "idx")]
    if tok == "Mr":
        return [("GPRegs", "base")]
    if tok == "Mrr":
        return [("GPRegs", "stride"), ("GPRegs", "base")]
    if tok == "Mdf":
        return [("disp16", "dsp"), ("frameobj", "fi")]
    if tok[0] == "M" and tok[-1] == "r":
        cls = "VPRegs" if tok[1] == "z" else GROUP_CLASS[tok[1]]
        return [(cls, "index"), ("GPRegs", "base")]
    return [(GROUP_CLASS[tok[1]], "vs%d" % index)]


def is_memory(tok):
    return tok[0] == "M"


def result_class(tok):
    return "GPRegs" if tok == "R" else GROUP_CLASS[tok[1]]


MASK_PRODUCERS = ("VMS", "VMF", "VMADC", "VMSBC")


def layout(inst, tokens, masked_operand, passthrough, length):
    """Fills the explicit operands: the result, the mask, the sources in
    order, the pass-through tied to the result, the vector length."""
    store = is_memory(tokens[-1])
    sources = tokens if store else tokens[:-1]
    if not store:
        inst.outs.append((result_class(tokens[-1]), "rd" if tokens[-1] == "R"
                          else "vd"))
    if masked_operand:
        inst.ins.append(("VPRegs", "vm"))
    for i, tok in enumerate(sources):
        inst.ins += token_operands(tok, len(sources) - i)
    if passthrough:
        inst.ins.append((inst.outs[0][0], "vd_in"))
        inst.tied = ("vd", "vd_in")
    if length:
        inst.ins.append(("GPRegs", "vl"))
    inst.load = any(is_memory(t) for t in sources) and not store
    inst.store = store


def concrete_uses(name, reads_mask):
    if name.split("_")[0] in MASK_LOGIC.split():
        return ["VL"]
    if name.startswith("VMOVS_S"):
        return ["VTYPE"]
    return ["VL", "VTYPE"] + (["VP0"] if reads_mask else [])


def has_passthrough(tokens, mnemonic):
    """Whether the untyped form reads its old result, tied to it."""
    last = tokens[-1]
    if is_memory(last) or last == "R":
        return False
    if mnemonic in MASK_LOGIC.split() or mnemonic == "VMOVM":
        return False
    return True


def concrete_inst(cname, form):
    tokens = cname.split("_")
    mnemonic = tokens[0]
    ops = [t for t in tokens[1:] if t not in ("B", "W", "L", "M")]
    inst = Inst(cname)
    reads_mask = form.masked or form.carry
    layout(inst, ops, False, has_passthrough(ops, mnemonic), False)
    inst.uses = concrete_uses(cname, reads_mask)
    inst.size = 6 if reads_mask else 5
    # The unmasked register-indexed loads and every upward slide.
    inst.target_flag = (
        (mnemonic == "VMOV" and not form.masked and ops[0] == "Mzr") or
        mnemonic in ("VSLIDEUP", "VSLIDE1UP"))
    return inst


def length_query_inst(form):
    """A VSETVL_R form: sets the length for its kind and returns the length
    granted, read back from VL by MVFVC_R_R."""
    inst = Inst(form.typed_name)
    inst.pseudo = True
    inst.custom = True
    inst.outs.append(("GPRegs", "rd"))
    inst.ins.append(("GPRegs", "avl"))
    inst.defs = ["VL", "VTYPE"]
    return inst


def typed_inst(form, concrete):
    inst = Inst(form.typed_name)
    inst.pseudo = True
    inst.custom = True
    mnemonic = form.mnemonic
    passthrough = has_passthrough(form.tokens, mnemonic)
    if mnemonic.startswith(MASK_PRODUCERS) and not (
            form.masked and mnemonic.startswith(("VMS", "VMF"))):
        # Only a masked compare keeps the old result for inactive elements.
        passthrough = False
    layout(inst, form.tokens, form.masked or form.carry, passthrough,
           "VL" in concrete.uses)
    inst.defs = ["VL", "VTYPE"] + (["VP0"] if form.masked or form.carry
                                   else [])
    return inst


# --- Instructions without a typed form ---------------------------------------

def other_insts():
    insts = []
    groups = [("s", "VPRegs"), ("p", "VPRegPairs"), ("q", "VPRegQuads"),
              ("o", "VPRegOctads")]
    for g, cls in groups:
        # Whole-register moves: copies, spills and reloads.
        move = Inst("VMOVR_R%s_R%s" % (g, g))
        move.outs = [(cls, "vd")]
        move.ins = [(cls, "vs")]
        move.size = 5
        insts.append(move)
        for width in "BWL":
            for mem in ("Mr", "Mdf"):
                size = 0 if mem == "Mdf" else 5
                load = Inst("VMOVR_%s_%s_R%s" % (width, mem, g))
                load.outs = [(cls, "vd")]
                load.ins = token_operands(mem, 0)
                load.size = size
                load.load = True
                store = Inst("VMOVR_%s_R%s_%s" % (width, g, mem))
                store.ins = [(cls, "vs")] + token_operands(mem, 0)
                store.size = size
                store.store = True
                insts += [load, store]
        # The colour boundary: a copy onto itself once allocated.
        boundary = Inst("VCOLORBOUNDARY_R%s_R%s" % (g, g))
        boundary.pseudo = True
        boundary.outs = [(cls, "vd")]
        boundary.ins = [(cls, "vd_in")]
        boundary.tied = ("vd", "vd_in")
        insts.append(boundary)
    # Reading and writing a part of a register group.
    for whole_g, part_g in (("p", "s"), ("q", "s"), ("q", "p"), ("o", "s"),
                            ("o", "p"), ("o", "q")):
        whole_cls, part_cls = GROUP_CLASS[whole_g], GROUP_CLASS[part_g]
        get = Inst("VGET_I_R%s_R%s" % (whole_g, part_g))
        get.pseudo = True
        get.outs = [(part_cls, "vd")]
        get.ins = [("u3imm", "idx"), (whole_cls, "vs")]
        put = Inst("VSET_I_R%s_R%s" % (part_g, whole_g))
        put.pseudo = True
        put.outs = [(whole_cls, "vd")]
        put.ins = [("u3imm", "idx"), (part_cls, "vs"), (whole_cls, "vd_in")]
        put.tied = ("vd", "vd_in")
        insts += [get, put]
    setvl_ii = Inst("VSETVL_I_I")
    setvl_ii.ins = [("vtypeimm", "vtype"), ("imm32", "avl")]
    setvl_ii.size = 8
    setvl_ir = Inst("VSETVL_I_R")
    setvl_ir.ins = [("vtypeimm", "vtype"), ("GPRegs", "avl")]
    setvl_ir.size = 5
    # A setting followed by a move of a general register into element 0;
    # split before allocation.
    setvl_movs = Inst("VSETVL_VMOVS_R_Ss")
    setvl_movs.pseudo = True
    setvl_movs.outs = [("VPRegs", "vd")]
    setvl_movs.ins = [("GPRegs", "rs")]
    setvl_movs.remat = True
    for inst in (setvl_ii, setvl_ir, setvl_movs):
        inst.defs = ["VL", "VTYPE"]
        insts.append(inst)
    return insts


def check_concretisation(typed, concrete):
    """The custom inserter removes the mask and the length from a typed form
    and supplies at most a pass-through (only for the compares and carry
    outs); the remaining operands must line up with the untyped form."""
    last = len(typed.outs) + len(typed.ins) - 1
    if "VP0" in typed.defs:
        last -= 1
    if "VL" in concrete.uses:
        last -= 1
    have = len(concrete.outs) + len(concrete.ins) - 1
    mnemonic = typed.name.split("_")[0]
    if have != last and not (have == last + 1 and
                             mnemonic.startswith(MASK_PRODUCERS)):
        raise SystemExit("operands of %s do not fit %s" % (typed.name,
                                                             concrete.name))


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    forms = typed_forms()
    concrete = {}
    typed = []
    for form in forms:
        if form.mnemonic == "VSETVL":
            typed.append(length_query_inst(form))
            continue
        cname = concrete_name(form)
        if cname not in concrete:
            concrete[cname] = concrete_inst(cname, form)
        typed.append(typed_inst(form, concrete[cname]))
        check_concretisation(typed[-1], concrete[cname])
    insts = typed + list(concrete.values()) + other_insts()
    names = [i.name for i in insts]
    if len(set(names)) != len(names):
        raise SystemExit("duplicate vector instruction names")
    out = ["// Generated by VektGenVectorInstrs.py: the vector-unit "
           "instructions.\n\n"]
    out += [i.td() for i in sorted(insts, key=lambda i: i.name)]
    with open(sys.argv[1], "w") as f:
        f.write("".join(out))


if __name__ == "__main__":
    main()
