#pragma once

#include "platform/codecs/bytes.h"

/// The cipher that the servers speak: DES in CBC mode with PKCS#7 padding, the key doubling as the
/// initialisation vector. It is far too weak to keep a secret; see docs/platform.md.
namespace quintaro::SecurityUtil {

/// Whether the key has eight bytes and is not one of the weak keys of DES.
bool IsUsableKey(std::string_view key);

/// All four throw `CodecError` on an unusable key, and the decipherers also on damaged input.
Bytes EncryptBytes(ByteView plain, std::string_view key);
Bytes DecryptBytes(ByteView cipher, std::string_view key);
/// The same, with the enciphered side in Base64.
std::string Encrypt(std::string_view text, std::string_view key);
std::string Decrypt(std::string_view base64, std::string_view key);

/// The SHA-256 digest of the bytes, in Base64: tells one text from another without keeping it.
std::string Digest(ByteView bytes);

}  // namespace quintaro::SecurityUtil
