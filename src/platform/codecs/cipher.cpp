/*
 * Enciphers and deciphers bytes with DES-CBC through nettle, and digests them with SHA-256. Both
 * directions build a fresh KeyedCipher from the key, then work in place on a copy of the input.
 * The text versions only add Base64 around the byte versions.
 */
#include "platform/codecs/cipher.h"

#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/sha2.h>

#include <cstdint>
#include <cstring>

#include "platform/codecs/text_codecs.h"

namespace quintaro::SecurityUtil {
namespace {

struct KeyedCipher {
    des_ctx context{};
    std::uint8_t vector[DES_BLOCK_SIZE]{};

    bool SetKey(std::string_view key) {
        // The length is tested before the copy, which reads eight bytes from the key.
        if (key.size() != DES_KEY_SIZE) return false;
        std::memcpy(vector, key.data(), DES_BLOCK_SIZE);
        return des_set_key(&context, vector) != 0;
    }
};

// Each operation needs its own cipher, because CBC overwrites `vector` as it goes; a reused one
// would start from the wrong block.
KeyedCipher CipherFor(std::string_view key) {
    KeyedCipher cipher;
    if (!cipher.SetKey(key)) throw CodecError("the cipher key cannot be used");
    return cipher;
}

// Gives des_encrypt the untyped context that nettle's CBC functions expect.
void EncryptBlocks(const void* context, std::size_t size, std::uint8_t* out, const std::uint8_t* in) {
    des_encrypt(static_cast<const des_ctx*>(context), size, out, in);
}

void DecryptBlocks(const void* context, std::size_t size, std::uint8_t* out, const std::uint8_t* in) {
    des_decrypt(static_cast<const des_ctx*>(context), size, out, in);
}

std::uint8_t* Raw(Bytes& bytes) {
    return reinterpret_cast<std::uint8_t*>(bytes.data());
}

}  // namespace

bool IsUsableKey(std::string_view key) {
    return KeyedCipher{}.SetKey(key);
}

Bytes EncryptBytes(ByteView plain, std::string_view key) {
    KeyedCipher cipher = CipherFor(key);
    // Always 1 to 8: five bytes get three bytes of value 3, and a full block of eight gets eight
    // more of value 8, so that there is padding to remove every time.
    const std::size_t padding = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    Bytes bytes(plain);
    bytes.append(padding, static_cast<char>(padding));
    cbc_encrypt(&cipher.context, EncryptBlocks, DES_BLOCK_SIZE, cipher.vector, bytes.size(), Raw(bytes), Raw(bytes));
    return bytes;
}

Bytes DecryptBytes(ByteView enciphered, std::string_view key) {
    KeyedCipher cipher = CipherFor(key);
    // Refusing empty input also keeps `back()` below valid.
    if (enciphered.empty() || enciphered.size() % DES_BLOCK_SIZE != 0) throw CodecError("not a whole number of blocks");
    Bytes bytes(enciphered);
    cbc_decrypt(&cipher.context, DecryptBlocks, DES_BLOCK_SIZE, cipher.vector, bytes.size(), Raw(bytes), Raw(bytes));

    const std::size_t padding = static_cast<unsigned char>(bytes.back());
    // The last byte names the padding's length, and that many bytes must all equal it: a final 3
    // needs two more before it.
    if (padding == 0 || padding > DES_BLOCK_SIZE || !bytes.ends_with(Bytes(padding, bytes.back()))) {
        throw CodecError("bad padding: damaged data or another key");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Encrypt(std::string_view text, std::string_view key) {
    return ToBase64(EncryptBytes(text, key));
}

std::string Decrypt(std::string_view base64, std::string_view key) {
    return DecryptBytes(ParseBase64(base64), key);
}

std::string Digest(ByteView bytes) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    Bytes digest(SHA256_DIGEST_SIZE, '\0');
    sha256_digest(&context, digest.size(), reinterpret_cast<std::uint8_t*>(digest.data()));
    return ToBase64(digest);
}

}  // namespace quintaro::SecurityUtil
