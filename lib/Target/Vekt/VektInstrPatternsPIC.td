//===- VektInstrPatternsPIC.td - Position-independent code -*- tablegen -*-===//
//
// Code addresses in position-independent code: a symbol measured from an
// instruction label, and the program counter read at that label. The label
// operands are instruction-label numbers of the function.
//
//===----------------------------------------------------------------------===//

def SDT_VektLoadPC : SDTypeProfile<1, 1, [SDTCisVT<0, i32>, SDTCisVT<1, i32>]>;
def SDT_VektAbsoluteAddrInPIC : SDTypeProfile<1, 3, [SDTCisVT<0, i32>,
                                                     SDTCisVT<1, i32>,
                                                     SDTCisVT<2, i32>,
                                                     SDTCisVT<3, i32>]>;
def SDT_VektRelativeAddrInPIC : SDTypeProfile<1, 2, [SDTCisVT<0, i32>,
                                                     SDTCisVT<1, i32>,
                                                     SDTCisVT<2, i32>]>;

def VektLoadPC : SDNode<"velmor::VektISD::LOAD_PC", SDT_VektLoadPC>;
def VektAbsoluteAddrInPIC : SDNode<"velmor::VektISD::ABSOLUTE_ADDR_IN_PIC",
                                   SDT_VektAbsoluteAddrInPIC>;
def VektRelativeAddrInPIC : SDNode<"velmor::VektISD::RELATIVE_ADDR_IN_PIC",
                                   SDT_VektRelativeAddrInPIC>;
def VektCallPIC : SDNode<"velmor::VektISD::CALL_PIC", SDT_VektCall,
                         [SDNPHasChain, SDNPOptInGlue, SDNPOutGlue,
                          SDNPVariadic]>;
def VektTCReturnPIC : SDNode<"velmor::VektISD::TC_RETURN_PIC", SDT_VektCall,
                             [SDNPHasChain, SDNPOptInGlue, SDNPVariadic]>;

// PC at the label, and a function's address from it.
def : Pat<(VektLoadPC timm:$lbl), (MVFC_PicPC_R timm:$lbl)>;
def : Pat<(VektAbsoluteAddrInPIC tglobaladdr:$g, timm:$lbl, GPRegs:$pc),
          (ADD_PicLbl_R tglobaladdr:$g, timm:$lbl, GPRegs:$pc)>;

// A callee's distance from the label on the call.
def : Pat<(VektRelativeAddrInPIC tglobaladdr:$g, timm:$lbl),
          (MOV_L_PicLbl_R tglobaladdr:$g, timm:$lbl)>;
def : Pat<(VektRelativeAddrInPIC texternalsym:$s, timm:$lbl),
          (MOV_L_PicLbl_R texternalsym:$s, timm:$lbl)>;

// The call adds the distance to the program counter at its label; the tail
// branch is expanded so before emission.
def : Pat<(VektCallPIC GPRegs:$r, (i32 timm:$lbl)),
          (BSR_L_R GPRegs:$r, timm:$lbl)>;
def : Pat<(VektTCReturnPIC tglobaladdr:$dst, (i32 timm:$lbl)),
          (TAILBRA_PicLbl tglobaladdr:$dst, timm:$lbl)>;
