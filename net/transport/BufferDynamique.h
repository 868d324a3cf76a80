// The byte queue between a non-blocking socket and the frame layer.
//
// `TBufferDynamique` appends what a socket delivers as one chunk per read
// and gives bytes out in order. A reader saves its position (`Sauver`),
// takes bytes (`Get`), then either commits (`ReInitSauvegarde`: the fully
// read chunks are freed) or gives them back (`Restaurer`), so that a frame
// that has not arrived whole is read again once more bytes are there. The
// queue of bytes that a socket could not take at once is another
// `TBufferDynamique`, sent by `EcrireSocket` in blocks of at most 1024 bytes.
//
// Thread contract: main thread only, no lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

// The socket side of a buffer: what `LireSocket` and `EcrireSocket` need.
struct ISocketOctets {
  virtual ~ISocketOctets() = default;
  // Bytes the socket holds for reading (0 when none).
  virtual size_t OctetsEnAttente() = 0;
  // Bytes received into the buffer, or a negative count on failure.
  virtual int64_t Recevoir(uint8_t* ABuffer, size_t ATaille) = 0;
  // Bytes the socket took (0 when it would block), or a negative count on
  // failure.
  virtual int64_t Envoyer(const uint8_t* ABuffer, size_t ATaille) = 0;
};

class TBufferDynamique {
 public:
  // The most bytes `EcrireSocket` offers the socket at once.
  static constexpr size_t TailleBlocEmission = 1024;

  explicit TBufferDynamique(uint32_t ATailleBuffer = 0) {}
  TBufferDynamique(const TBufferDynamique&) = delete;
  TBufferDynamique& operator=(const TBufferDynamique&) = delete;

  // Appends a copy of the bytes as one chunk; 0 bytes add nothing.
  bool Put(const void* ABuf, size_t ACount);
  // False, and nothing changed, when fewer than ACount bytes are left to
  // read; otherwise copies them out and advances. Frees nothing.
  bool Get(void* ABuf, size_t ACount);
  void Sauver();
  void Restaurer();
  void ReInitSauvegarde();
  void Clear();
  bool EstVide() const { return FPremier >= FMorceaux.size(); }
  // Bytes that can still be read.
  size_t Size() const { return FTaille; }
  static constexpr uint32_t FreeSize() { return 134217726; }
  // Chunks still held (read ones not yet committed included).
  size_t NombreMorceaux() const { return FMorceaux.size(); }

  // Appends what the socket holds as one chunk; false when it holds
  // nothing or the read fails (the queue is then unchanged).
  bool LireSocket(ISocketOctets& ASocket);
  // Sends queued bytes in blocks of at most 1024 while the socket takes
  // whole blocks; a block taken in part leaves exactly the bytes taken and
  // ends the call (the rest waits for the next write notification).
  bool EcrireSocket(ISocketOctets& ASocket);
  // The saved position, the read chunk and the last chunk are in order and
  // the offsets within their chunks.
  bool Check() const;

 private:
  // Bytes from the read position to the end.
  size_t Restant() const;

  std::deque<std::vector<uint8_t>> FMorceaux;  // from the saved head to the last chunk
  size_t FPremier = 0;                         // chunk of the next byte to read
  size_t FSrc = 0;                             // read offset inside it
  bool FSauve = false;                         // a position is saved
  size_t FSauvePremier = 0;
  size_t FSauveSrc = 0;
  size_t FTaille = 0;  // bytes left to read
};
