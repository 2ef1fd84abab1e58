/* Compresses and decompresses a generated buffer with the LZ4 block, high-
 * compression, streaming and frame interfaces and prints the sizes and the
 * xxHash checksums of every result. The printed values do not depend on the
 * machine; the buffers live in static memory, the libraries' own states come
 * from malloc. */
#include <stdio.h>
#include <string.h>

#include "lz4.h"
#include "lz4frame.h"
#include "lz4hc.h"
#include "xxhash.h"

#define INPUT_SIZE (48 * 1024)
#define CHUNK_SIZE 4096

static char Input[INPUT_SIZE];
static char Compressed[INPUT_SIZE + INPUT_SIZE / 8 + 1024];
static char Output[INPUT_SIZE];
static int Failed;

static unsigned Seed = 0x4c5a34u;

static unsigned nextRandom(void) {
  Seed = Seed * 1103515245u + 12345u;
  return Seed >> 9;
}

/* Words from a small vocabulary with numbers in between, runs of a byte and
 * stretches of noise: something to find matches in, and something not to. */
static void generate(void) {
  static const char *const Words[] = {"lorem ", "ipsum ", "dolor ", "sit ",
                                      "amet, ", "consectetur ", "elit. ",
                                      "\n"};
  int Size = 0;
  while (Size < INPUT_SIZE) {
    unsigned Kind = nextRandom() % 16;
    char Piece[64];
    int Length;
    if (Kind < 11) {
      Length = (int)strlen(Words[Kind % 8]);
      memcpy(Piece, Words[Kind % 8], Length);
    } else if (Kind < 13) {
      Length = sprintf(Piece, "%u ", nextRandom() % 100000);
    } else if (Kind < 15) {
      Length = 1 + nextRandom() % 40;
      memset(Piece, 'a' + nextRandom() % 26, Length);
    } else {
      Length = 1 + nextRandom() % 60;
      for (int I = 0; I < Length; ++I)
        Piece[I] = (char)nextRandom();
    }
    if (Length > INPUT_SIZE - Size)
      Length = INPUT_SIZE - Size;
    memcpy(Input + Size, Piece, Length);
    Size += Length;
  }
}

static void report(const char *What, int CompressedSize, int Restored) {
  int Same = Restored == INPUT_SIZE && memcmp(Input, Output, INPUT_SIZE) == 0;
  printf("%-24s %6d bytes, xxh32 %08x, restored %d bytes %s\n", What,
         CompressedSize,
         CompressedSize > 0 ? XXH32(Compressed, CompressedSize, 0) : 0u,
         Restored, Same ? "intact" : "DIFFERENT");
  if (!Same || CompressedSize <= 0)
    Failed = 1;
}

static void blocks(void) {
  static const int Accelerations[] = {1, 4, 17};
  for (unsigned I = 0; I < sizeof(Accelerations) / sizeof(int); ++I) {
    int Size = LZ4_compress_fast(Input, Compressed, INPUT_SIZE,
                                 (int)sizeof(Compressed), Accelerations[I]);
    memset(Output, 0, sizeof(Output));
    int Restored = LZ4_decompress_safe(Compressed, Output, Size,
                                       (int)sizeof(Output));
    char What[32];
    sprintf(What, "block, acceleration %d", Accelerations[I]);
    report(What, Size, Restored);
  }
  static const int Levels[] = {3, 9, 12};
  for (unsigned I = 0; I < sizeof(Levels) / sizeof(int); ++I) {
    int Size = LZ4_compress_HC(Input, Compressed, INPUT_SIZE,
                               (int)sizeof(Compressed), Levels[I]);
    memset(Output, 0, sizeof(Output));
    int Restored = LZ4_decompress_safe(Compressed, Output, Size,
                                       (int)sizeof(Output));
    char What[32];
    sprintf(What, "high compression %d", Levels[I]);
    report(What, Size, Restored);
  }
  /* A bound too small for the data, and a damaged block. */
  printf("small bound: %d\n", LZ4_compress_default(Input, Compressed,
                                                   INPUT_SIZE, 1000));
  int Size = LZ4_compress_default(Input, Compressed, INPUT_SIZE,
                                  (int)sizeof(Compressed));
  Compressed[Size / 2] ^= 0x5a;
  printf("damaged block: %s\n",
         LZ4_decompress_safe(Compressed, Output, Size, (int)sizeof(Output)) ==
                 INPUT_SIZE
             ? "decoded"
             : "rejected");
}

/* Each chunk compressed with the ones before it as its dictionary. */
static void stream(void) {
  LZ4_stream_t *Stream = LZ4_createStream();
  LZ4_streamDecode_t Decode;
  int Sizes[INPUT_SIZE / CHUNK_SIZE], Total = 0;
  for (int I = 0; I < INPUT_SIZE / CHUNK_SIZE; ++I) {
    Sizes[I] = LZ4_compress_fast_continue(
        Stream, Input + I * CHUNK_SIZE, Compressed + Total, CHUNK_SIZE,
        (int)sizeof(Compressed) - Total, 1);
    Total += Sizes[I];
  }
  LZ4_freeStream(Stream);
  LZ4_setStreamDecode(&Decode, 0, 0);
  int Restored = 0, Offset = 0;
  memset(Output, 0, sizeof(Output));
  for (int I = 0; I < INPUT_SIZE / CHUNK_SIZE; ++I) {
    Restored += LZ4_decompress_safe_continue(&Decode, Compressed + Offset,
                                             Output + I * CHUNK_SIZE, Sizes[I],
                                             CHUNK_SIZE);
    Offset += Sizes[I];
  }
  report("stream of 4 KiB chunks", Total, Restored);
}

static void frames(void) {
  static const int Levels[] = {0, 9};
  for (unsigned I = 0; I < sizeof(Levels) / sizeof(int); ++I) {
    LZ4F_preferences_t Preferences;
    memset(&Preferences, 0, sizeof(Preferences));
    Preferences.frameInfo.blockSizeID = LZ4F_max64KB;
    Preferences.frameInfo.blockMode = LZ4F_blockLinked;
    Preferences.frameInfo.contentChecksumFlag = LZ4F_contentChecksumEnabled;
    Preferences.frameInfo.contentSize = INPUT_SIZE;
    Preferences.compressionLevel = Levels[I];
    size_t Size = LZ4F_compressFrame(Compressed, sizeof(Compressed), Input,
                                     INPUT_SIZE, &Preferences);
    if (LZ4F_isError(Size)) {
      printf("frame: %s\n", LZ4F_getErrorName(Size));
      Failed = 1;
      continue;
    }
    LZ4F_dctx *Context;
    LZ4F_createDecompressionContext(&Context, LZ4F_VERSION);
    memset(Output, 0, sizeof(Output));
    /* Fed in pieces of 1000 bytes, as from a file. */
    size_t In = 0, Out = 0, Status = 1;
    while (In < Size && Status != 0 && !LZ4F_isError(Status)) {
      size_t Source = Size - In < 1000 ? Size - In : 1000;
      size_t Destination = sizeof(Output) - Out;
      Status = LZ4F_decompress(Context, Output + Out, &Destination,
                               Compressed + In, &Source, 0);
      In += Source;
      Out += Destination;
    }
    LZ4F_freeDecompressionContext(Context);
    char What[32];
    sprintf(What, "frame, level %d", Levels[I]);
    report(What, (int)Size, LZ4F_isError(Status) ? -1 : (int)Out);
  }
}

int main(void) {
  generate();
  printf("input %d bytes, xxh32 %08x, xxh64 %016llx\n", INPUT_SIZE,
         XXH32(Input, INPUT_SIZE, 0),
         (unsigned long long)XXH64(Input, INPUT_SIZE, 0x9e3779b97f4a7c15ull));
  blocks();
  stream();
  frames();
  printf("%s\n", Failed ? "FAILED" : "done");
  return Failed;
}
