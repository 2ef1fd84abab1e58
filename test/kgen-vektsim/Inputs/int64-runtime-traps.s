; The 64-bit division, remainder and shift routines that ints.c refers to
; but the driver never reaches: each one jumps to address 0, which stops
; the simulation with a fault should it be called after all.
		.SECTION	P,CODE
		.glb	__COM_DIV64s
__COM_DIV64s:
		.glb	__COM_DIV64u
__COM_DIV64u:
		.glb	__COM_MOD64s
__COM_MOD64s:
		.glb	__COM_MOD64u
__COM_MOD64u:
		.glb	__COM_SHAR64
__COM_SHAR64:
		.glb	__COM_SHLL64
__COM_SHLL64:
		.glb	__COM_SHLR64
__COM_SHLR64:
		BRA 0
		.END
