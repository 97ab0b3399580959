// OpenSSL's libcrypto is opened the first time a text is enciphered or
// deciphered (a profile's password at the first connection, a key file made),
// not when the program starts: the login form shows without it. These are
// the functions core/Cipher.cpp calls, each forwarding to the library; a
// workstation without it gets a failed cipher instead of a program that does
// not start.

#include "platform/OnDemandLibrary.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#define CRYPTO_REAL(name) ZPLAT_ON_DEMAND(zplat::kCryptoLibrary, name)

// The program's own: never exported, see platform/OnDemandLibrary.h.
#pragma GCC visibility push(hidden)
extern "C" {

EVP_CIPHER_CTX* EVP_CIPHER_CTX_new(void)
{
    CRYPTO_REAL(EVP_CIPHER_CTX_new);
    return real ? real() : nullptr;
}

void EVP_CIPHER_CTX_free(EVP_CIPHER_CTX* c)
{
    CRYPTO_REAL(EVP_CIPHER_CTX_free);
    if (real)
        real(c);
}

int EVP_CIPHER_CTX_ctrl(EVP_CIPHER_CTX* ctx, int type, int arg, void* ptr)
{
    CRYPTO_REAL(EVP_CIPHER_CTX_ctrl);
    return real ? real(ctx, type, arg, ptr) : 0;
}

const EVP_CIPHER* EVP_aes_256_gcm(void)
{
    CRYPTO_REAL(EVP_aes_256_gcm);
    return real ? real() : nullptr;
}

int EVP_EncryptInit_ex(EVP_CIPHER_CTX* ctx, const EVP_CIPHER* cipher, ENGINE* impl, const unsigned char* key,
                       const unsigned char* iv)
{
    CRYPTO_REAL(EVP_EncryptInit_ex);
    return real ? real(ctx, cipher, impl, key, iv) : 0;
}

int EVP_EncryptUpdate(EVP_CIPHER_CTX* ctx, unsigned char* out, int* outl, const unsigned char* in, int inl)
{
    CRYPTO_REAL(EVP_EncryptUpdate);
    return real ? real(ctx, out, outl, in, inl) : 0;
}

int EVP_EncryptFinal_ex(EVP_CIPHER_CTX* ctx, unsigned char* out, int* outl)
{
    CRYPTO_REAL(EVP_EncryptFinal_ex);
    return real ? real(ctx, out, outl) : 0;
}

int EVP_DecryptInit_ex(EVP_CIPHER_CTX* ctx, const EVP_CIPHER* cipher, ENGINE* impl, const unsigned char* key,
                       const unsigned char* iv)
{
    CRYPTO_REAL(EVP_DecryptInit_ex);
    return real ? real(ctx, cipher, impl, key, iv) : 0;
}

int EVP_DecryptUpdate(EVP_CIPHER_CTX* ctx, unsigned char* out, int* outl, const unsigned char* in, int inl)
{
    CRYPTO_REAL(EVP_DecryptUpdate);
    return real ? real(ctx, out, outl, in, inl) : 0;
}

int EVP_DecryptFinal_ex(EVP_CIPHER_CTX* ctx, unsigned char* outm, int* outl)
{
    CRYPTO_REAL(EVP_DecryptFinal_ex);
    return real ? real(ctx, outm, outl) : 0;
}

int RAND_bytes(unsigned char* buf, int num)
{
    CRYPTO_REAL(RAND_bytes);
    return real ? real(buf, num) : 0;
}

// The update package's signature (Ed25519, checked against the public key
// shipped with the program).
EVP_PKEY* EVP_PKEY_new_raw_public_key(int type, ENGINE* e, const unsigned char* pub, size_t len)
{
    CRYPTO_REAL(EVP_PKEY_new_raw_public_key);
    return real ? real(type, e, pub, len) : nullptr;
}

void EVP_PKEY_free(EVP_PKEY* key)
{
    CRYPTO_REAL(EVP_PKEY_free);
    if (real)
        real(key);
}

EVP_MD_CTX* EVP_MD_CTX_new(void)
{
    CRYPTO_REAL(EVP_MD_CTX_new);
    return real ? real() : nullptr;
}

void EVP_MD_CTX_free(EVP_MD_CTX* ctx)
{
    CRYPTO_REAL(EVP_MD_CTX_free);
    if (real)
        real(ctx);
}

int EVP_DigestVerifyInit(EVP_MD_CTX* ctx, EVP_PKEY_CTX** pctx, const EVP_MD* type, ENGINE* e, EVP_PKEY* pkey)
{
    CRYPTO_REAL(EVP_DigestVerifyInit);
    return real ? real(ctx, pctx, type, e, pkey) : 0;
}

int EVP_DigestVerify(EVP_MD_CTX* ctx, const unsigned char* sig, size_t siglen, const unsigned char* tbs, size_t tbslen)
{
    CRYPTO_REAL(EVP_DigestVerify);
    return real ? real(ctx, sig, siglen, tbs, tbslen) : -1;
}

}  // extern "C"
#pragma GCC visibility pop
